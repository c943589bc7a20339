#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "platform/Runtime.h"
#include "platform/Vector2.h"

namespace Testing {

// A runtime for scene tests: no window unless asked, a fixed 1/60 s step, and scenes made
// from lambdas.
class TestHost {
public:
    explicit TestHost(bool withWindow = false);

    Platform::Runtime& Runtime() { return _runtime; }
    void Register(const std::string& name, Platform::SceneManager::Builder builder);
    Platform::Scene& Load(const std::string& name);
    void Step(int frames = 1);
    // Steps until the condition holds; false when it did not within `maxFrames`.
    bool StepUntil(const std::function<bool()>& condition, int maxFrames = 600);
    // Frames about a millisecond apart in real time, as HTTP and the ad network's latency need
    // (the fixed step alone runs hundreds of frames before a loopback answer arrives); false
    // when the condition did not hold within `limit`.
    bool StepInRealTimeUntil(const std::function<bool()>& condition,
                             std::chrono::milliseconds limit = std::chrono::milliseconds(5000));
    void StepInRealTimeFor(std::chrono::milliseconds duration);
    // Until the game engine's change of screen has ended, then two frames for the new screen to
    // start; false when it did not end.
    bool SettleNavigation();

    // Input as a player gives it, one frame each: a press; a press and its release; a tap on the
    // first visible, usable button reading `label` (false when there is none); the back key.
    void PressAt(Platform::Vector2 position);
    void TapAt(Platform::Vector2 position);
    bool TapButton(const std::string& label);
    void PressBack();

private:
    Platform::Runtime _runtime;
};

}  // namespace Testing
