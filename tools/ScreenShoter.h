#pragma once

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <thread>
#include <vector>

#include "platform/Component.h"

namespace Engine {

class FrameWriterPool;

// Saves what the screen shows as PNG files: a capture asked for during a frame is taken once
// that frame has been drawn, and written by a few threads while the game goes on.
class ScreenShoter : public Platform::Component {
public:
    // 0 writes each picture on the main thread, inside the frame.
    int EncoderThreads = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
    // Pictures waiting for a thread; a full queue holds the game until one is free.
    std::size_t QueueCapacity = 8;

    ScreenShoter();
    ~ScreenShoter() override;

    void Capture(std::filesystem::path file);
    // Waits until every capture asked for is on disk; false, with one line on standard error,
    // when any could not be written.
    bool Finish();
    // The most pictures held in memory at once.
    std::size_t PeakHeld() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void WriteRequested();
    FrameWriterPool& Pool();

    std::vector<std::filesystem::path> _requested;
    std::unique_ptr<FrameWriterPool> _pool;
};

}  // namespace Engine
