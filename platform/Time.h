#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace Platform {

// Frame time as the game sees it. The runtime advances it once per frame; tests may inject
// the UTC clock and the real-time source.
class Time {
public:
    using UtcClock = std::function<std::chrono::system_clock::time_point()>;
    using RealClock = std::function<double()>;

    static float DeltaTime() { return _deltaTime; }
    static float TimeSinceStart() { return _time; }
    static std::int64_t FrameCount() { return _frameCount; }
    static double RealtimeSinceStartup();
    static std::chrono::system_clock::time_point UtcNow();

    // 0 = real time; otherwise every frame advances game time by exactly 1/rate seconds.
    static int CaptureFramerate() { return _captureFramerate; }
    static void SetCaptureFramerate(int framesPerSecond) { _captureFramerate = framesPerSecond; }

    static void SetUtcClock(UtcClock clock) { _utcClock = std::move(clock); }
    static void SetRealClock(RealClock clock) { _realClock = std::move(clock); }

    // Called by the runtime at the start of every frame.
    static void BeginFrame(float measuredDelta);
    static void Reset();

private:
    static inline float _deltaTime = 0;
    static inline float _time = 0;
    static inline std::int64_t _frameCount = 0;
    static inline int _captureFramerate = 0;
    static inline UtcClock _utcClock;
    static inline RealClock _realClock;
};

}  // namespace Platform
