#pragma once

#include <functional>
#include <string>

#include "platform/Runtime.h"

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

private:
    Platform::Runtime _runtime;
};

}  // namespace Testing
