#include "app/ScriptRunner.h"

#include "platform/Input.h"
#include "platform/Log.h"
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
        return Tap(command, Platform::Vector2(float(command.x), float(command.y)), "", runtime);
    case Kind::TapHex:
        return Tap(command, _targets.HexCentre(command.q, command.r), "no cell at that board position", runtime);
    case Kind::TapObject:
        return Tap(command, _targets.ObjectCentre(command.text), "no active object named \"" + command.text + "\"",
                   runtime);
    case Kind::TapText:
        return Tap(command, _targets.ButtonCentre(command.text),
                   "no active, visible button labelled \"" + command.text + "\"", runtime);
    case Kind::KeyBack:
        Platform::Input::Queue(InputEvent::Of(InputEvent::Kind::BackDown));
        Platform::Input::Queue(InputEvent::Of(InputEvent::Kind::BackUp));
        return true;
    case Kind::Key:
        Platform::Input::Queue(InputEvent::Press(command.key));
        _keyPressed = true;
        return true;
    case Kind::Screenshot: runtime.RequestScreenshot(command.text); return true;
    case Kind::Quit: runtime.Quit(0); return true;
    }
    return true;
}

bool ScriptRunner::Tap(const ScriptCommand& command, std::optional<Platform::Vector2> position,
                       const std::string& missing, Platform::Runtime& runtime) {
    if (!position) {
        Fail(command, missing, runtime);
        return false;
    }
    Platform::Input::Queue(InputEvent::At(InputEvent::Kind::PointerMove, *position));
    Platform::Input::Queue(InputEvent::At(InputEvent::Kind::PointerDown, *position));
    _release = position;
    return true;
}

void ScriptRunner::Fail(const ScriptCommand& command, const std::string& problem, Platform::Runtime& runtime) {
    Platform::Log::Error("script line " + std::to_string(command.lineNumber) + ": \"" + command.lineText +
                         "\": " + problem);
    runtime.Quit(1);
}

}  // namespace App
