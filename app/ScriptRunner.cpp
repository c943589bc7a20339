#include "app/ScriptRunner.h"

#include <cmath>
#include <cstdio>

#include "platform/FrameWake.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/PageLayout.h"
#include "platform/ScriptFeed.h"
#include "platform/ScriptParser.h"
#include "platform/Time.h"

namespace App {

using Platform::InputEvent;
using Platform::ScriptCommand;

ScriptRunner::ScriptRunner(std::vector<ScriptCommand> commands, ScriptTargets& targets)
    : _commands(std::move(commands)), _targets(targets) {}

void ScriptRunner::Install(Platform::Runtime& runtime) {
    runtime.AddStageHandler(Platform::Runtime::Stage::FrameStart, [this, &runtime] { BeforeFrame(runtime); });
}

void ScriptRunner::BeforeFrame(Platform::Runtime& runtime) {
    if (const std::string given = Platform::ScriptFeed::Take(); !given.empty())
        for (auto& command : Platform::ScriptParser::Parse(given)) _commands.push_back(std::move(command));
    // A script runs at the full frame rate, still screen or not, as a player's hand would.
    if (_release || _next < _commands.size()) Platform::FrameWake::KeepAwake();
    if (_release) {
        Platform::Input::Queue(InputEvent::At(InputEvent::Kind::PointerUp, *_release));
        _release.reset();
        return;  // the next command starts on the frame after the release
    }
    while (_next < _commands.size() && !runtime.QuitRequested()) {
        if (!Execute(_commands[_next], runtime)) return;
        _waiting = false;
        ++_next;
        if (_release) return;
        if (_keyPressed) {
            // Each key press gets a frame of its own, as a player's would: two in one frame
            // would be seen as one.
            _keyPressed = false;
            return;
        }
    }
}

bool ScriptRunner::Execute(const ScriptCommand& command, Platform::Runtime& runtime) {
    using Kind = ScriptCommand::Kind;
    switch (command.kind) {
        case Kind::Wait:
            if (!_waiting) {
                _waiting = true;
                _waitUntil = Platform::Time::TimeSinceStart() + command.seconds;
            }
            return Platform::Time::TimeSinceStart() >= _waitUntil;
        case Kind::Frames:
            if (!_waiting) {
                _waiting = true;
                _framesLeft = command.frames;
            }
            return _framesLeft-- <= 0;
        case Kind::Tap:
        case Kind::TapHex:
        case Kind::TapObject:
        case Kind::TapText:
            return Tap(command, runtime);
        case Kind::Locate:
        case Kind::LocateHex:
            return Locate(command, runtime);
        case Kind::Echo:
            Print(command.text);
            return true;
        case Kind::KeyBack:
            Platform::Input::Queue(InputEvent::Of(InputEvent::Kind::BackDown));
            Platform::Input::Queue(InputEvent::Of(InputEvent::Kind::BackUp));
            return true;
        case Kind::Key:
            Platform::Input::Queue(InputEvent::Press(command.key));
            _keyPressed = true;
            return true;
        case Kind::Screenshot:
            runtime.RequestScreenshot(command.text);
            return true;
        case Kind::Quit:
            runtime.Quit(0);
            return true;
        case Kind::Resize:
            Platform::PageLayout::Offer({command.width, command.height, command.safeArea});
            return true;
    }
    return true;
}

std::optional<Platform::Vector2> ScriptRunner::PositionOf(const ScriptCommand& command, Platform::Runtime& runtime) {
    using Kind = ScriptCommand::Kind;
    std::optional<Platform::Vector2> position;
    std::string missing;
    switch (command.kind) {
        case Kind::TapHex:
        case Kind::LocateHex:
            position = _targets.HexCentre(command.q, command.r);
            missing = "no cell at that board position";
            break;
        case Kind::TapObject:
            position = _targets.ObjectCentre(command.text);
            missing = "no active object named \"" + command.text + "\"";
            break;
        case Kind::TapText:
        case Kind::Locate:
            position = _targets.ButtonCentre(command.text);
            missing = "no active, visible button labelled \"" + command.text + "\"";
            break;
        default:
            position = Platform::Vector2(float(command.x), float(command.y));
    }
    if (!position) Fail(command, missing, runtime);
    return position;
}

bool ScriptRunner::Tap(const ScriptCommand& command, Platform::Runtime& runtime) {
    const auto position = PositionOf(command, runtime);
    if (!position) return false;
    Platform::Input::Queue(InputEvent::At(InputEvent::Kind::PointerMove, *position));
    Platform::Input::Queue(InputEvent::At(InputEvent::Kind::PointerDown, *position));
    _release = position;
    return true;
}

bool ScriptRunner::Locate(const ScriptCommand& command, Platform::Runtime& runtime) {
    const auto position = PositionOf(command, runtime);
    if (!position) return false;
    const std::string what = command.kind == ScriptCommand::Kind::Locate
                                 ? "\"" + command.text + "\""
                                 : "hex " + std::to_string(command.q) + " " + std::to_string(command.r);
    Print("located " + what + " at " + std::to_string(std::lround(position->x)) + " " +
          std::to_string(std::lround(position->y)));
    return true;
}

// Script output is read by whatever drives the run while it runs, so each line goes out at once.
void ScriptRunner::Print(const std::string& line) {
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);
}

void ScriptRunner::Fail(const ScriptCommand& command, const std::string& problem, Platform::Runtime& runtime) {
    Platform::Log::Error("script line " + std::to_string(command.lineNumber) + ": \"" + command.lineText +
                         "\": " + problem);
    runtime.Quit(1);
}

}  // namespace App
