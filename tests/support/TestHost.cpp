/*
 * Drives the game runtime frame by frame from a test, without a visible run loop. Scenes are
 * registered and loaded by name, input is queued, and stepping frames lets the game act on it.
 * Each frame advances game time by a sixtieth of a second, however long it really takes; the
 * real-time variants pace the frames for work that depends on the wall clock.
 */
#include "tests/support/TestHost.h"

#include <thread>

#include "engine/GameEngine.h"
#include "platform/Input.h"
#include "platform/Systems.h"
#include "platform/ui/UiQueries.h"

namespace Testing {

namespace {
Platform::RuntimeConfig ConfigFor(bool withWindow) {
    Platform::RuntimeConfig config;
    config.window = withWindow;
    config.headless = true;
    config.fixedDt = true;
    return config;
}
}  // namespace

TestHost::TestHost(bool withWindow) : _runtime(ConfigFor(withWindow)) { Platform::Systems::Install(_runtime); }

void TestHost::Register(const std::string& name, Platform::SceneManager::Builder builder) {
    _runtime.Scenes().Register(name, std::move(builder));
}

Platform::Scene& TestHost::Load(const std::string& name) { return _runtime.Scenes().Load(name); }

void TestHost::Step(int frames) {
    for (int i = 0; i < frames; ++i) _runtime.RunFrame(1.0f / 60.0f);
}

bool TestHost::StepUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) return true;
        Step();
    }
    // One more check, so a condition met by the last frame still counts; with maxFrames 0 this is
    // the only one.
    return condition();
}

bool TestHost::StepInRealTimeUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        Step();
        // Gives other threads and pending I/O time to progress between frames.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

void TestHost::StepInRealTimeFor(std::chrono::milliseconds duration) {
    // The condition never holds, so reaching the deadline is the normal end and the false result
    // is dropped.
    StepInRealTimeUntil([] { return false; }, duration);
}

bool TestHost::SettleNavigation() {
    const bool settled = StepUntil([] { return !Engine::GameEngine::Get()->Navigating(); });
    // Runs further frames even if navigation didn't end in time; the result still tells which it
    // was.
    Step(2);
    return settled;
}

void TestHost::PressAt(Platform::Vector2 position) {
    using Platform::InputEvent;
    Platform::Input::Queue(InputEvent::At(InputEvent::Kind::PointerMove, position));
    Platform::Input::Queue(InputEvent::At(InputEvent::Kind::PointerDown, position));
    Step();
}

void TestHost::TapAt(Platform::Vector2 position) {
    PressAt(position);
    // Queued only after PressAt has stepped, so press and release fall in different frames.
    Platform::Input::Queue(Platform::InputEvent::At(Platform::InputEvent::Kind::PointerUp, position));
    Step();
}

bool TestHost::TapButton(const std::string& label) {
    const auto found = Platform::UiQueries::FindButtonByLabel(label);
    if (!found) return false;
    // Taps where the button stood at the lookup; with no such label, no input is queued and no
    // frame runs.
    TapAt(found->centre);
    return true;
}

void TestHost::PressBack() {
    Platform::Input::Queue(Platform::InputEvent::Of(Platform::InputEvent::Kind::BackDown));
    Platform::Input::Queue(Platform::InputEvent::Of(Platform::InputEvent::Kind::BackUp));
    Step();
}

}  // namespace Testing
