#include "platform/Time.h"

namespace Platform {

namespace {
const auto processStart = std::chrono::steady_clock::now();
}

double Time::RealtimeSinceStartup() {
    if (_realClock) return _realClock();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - processStart).count();
}

std::chrono::system_clock::time_point Time::UtcNow() {
    return _utcClock ? _utcClock() : std::chrono::system_clock::now();
}

void Time::BeginFrame(float measuredDelta) {
    _deltaTime = _captureFramerate > 0 ? 1.0f / static_cast<float>(_captureFramerate) : measuredDelta;
    _time += _deltaTime;
    ++_frameCount;
}

void Time::Reset() {
    _deltaTime = 0;
    _time = 0;
    _frameCount = 0;
    _captureFramerate = 0;
    _utcClock = nullptr;
    _realClock = nullptr;
}

}  // namespace Platform
