#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/Bitmap.h"

namespace Engine {

// Writes numbered frame pictures on a few threads behind a bounded queue. Every frame handed
// over is written, none is dropped: a full queue makes the caller wait. Each file is written
// under a temporary name and given its own name only once every frame before it has been, so
// the folder always holds an unbroken run frame_1 .. frame_n however the threads interleave.
class FrameWriterPool {
public:
    using Writer = std::function<void(const Platform::Bitmap&, const std::filesystem::path&)>;

    // 0 threads: every frame is written at once on the calling thread.
    FrameWriterPool(int threads, std::size_t queueCapacity, Writer writer);
    FrameWriterPool(const FrameWriterPool&) = delete;
    FrameWriterPool& operator=(const FrameWriterPool&) = delete;
    ~FrameWriterPool();

    void Write(Platform::Bitmap bitmap, std::filesystem::path file);
    // Waits until every frame handed over is on disk; the first failure, if there was one.
    std::optional<std::string> Finish();

    // The most pictures held at once (queued and being written): the pool's memory bound.
    std::size_t PeakHeld() const;

private:
    struct Job {
        std::uint64_t sequence;
        Platform::Bitmap bitmap;
        std::filesystem::path file;
    };

    void Work();
    void WriteJob(const Job& job);
    // Under the lock: names every finished frame whose predecessors are all named.
    void CommitFinished();
    void RecordFailure(std::string message);
    static std::filesystem::path PartialName(const std::filesystem::path& file);

    Writer _writer;
    std::size_t _capacity;
    mutable std::mutex _mutex;
    std::condition_variable _jobReady;
    std::condition_variable _spaceFree;
    std::condition_variable _allDone;
    std::deque<Job> _queue;
    // Written under their temporary names, waiting for the frames before them.
    std::map<std::uint64_t, std::filesystem::path> _finished;
    std::uint64_t _nextSequence = 0;
    std::uint64_t _nextToCommit = 0;
    std::size_t _held = 0;
    std::size_t _peakHeld = 0;
    std::optional<std::string> _failure;
    bool _stopping = false;
    std::vector<std::thread> _threads;
};

}  // namespace Engine
