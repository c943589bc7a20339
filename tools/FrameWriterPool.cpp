#include "tools/FrameWriterPool.h"

#include <algorithm>
#include <exception>
#include <system_error>

namespace Engine {

FrameWriterPool::FrameWriterPool(int threads, std::size_t queueCapacity, Writer writer)
    : _writer(std::move(writer)), _capacity(std::max<std::size_t>(queueCapacity, 1)) {
    for (int i = 0; i < threads; ++i) _threads.emplace_back([this] { Work(); });
}

FrameWriterPool::~FrameWriterPool() {
    Finish();
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _jobReady.notify_all();
    for (std::thread& thread : _threads) thread.join();
}

void FrameWriterPool::Write(Platform::Bitmap bitmap, std::filesystem::path file) {
    std::unique_lock lock(_mutex);
    Job job{_nextSequence++, std::move(bitmap), std::move(file)};
    ++_held;
    _peakHeld = std::max(_peakHeld, _held);
    // The first frame is written before any thread writes: picture libraries set themselves up
    // on first use, which is not safe from several threads at once.
    if (_threads.empty() || job.sequence == 0) {
        lock.unlock();
        WriteJob(job);
        return;
    }
    _spaceFree.wait(lock, [this] { return _queue.size() < _capacity; });
    _queue.push_back(std::move(job));
    _jobReady.notify_one();
}

std::optional<std::string> FrameWriterPool::Finish() {
    std::unique_lock lock(_mutex);
    _allDone.wait(lock, [this] { return _nextToCommit == _nextSequence; });
    return _failure;
}

std::size_t FrameWriterPool::PeakHeld() const {
    std::lock_guard lock(_mutex);
    return _peakHeld;
}

void FrameWriterPool::Work() {
    for (;;) {
        std::unique_lock lock(_mutex);
        _jobReady.wait(lock, [this] { return _stopping || !_queue.empty(); });
        if (_queue.empty()) return;
        Job job = std::move(_queue.front());
        _queue.pop_front();
        _spaceFree.notify_one();
        lock.unlock();
        WriteJob(job);
    }
}

// A frame that fails keeps its place in the order: the frames after it are still named, and
// the failure is reported once by Finish.
void FrameWriterPool::WriteJob(const Job& job) {
    const std::filesystem::path partial = PartialName(job.file);
    std::optional<std::string> failure;
    try {
        _writer(job.bitmap, partial);
    } catch (const std::exception& e) {
        failure = e.what();
    }
    std::lock_guard lock(_mutex);
    --_held;
    if (failure) RecordFailure(*failure);
    _finished.emplace(job.sequence, failure ? std::filesystem::path() : job.file);
    CommitFinished();
}

void FrameWriterPool::CommitFinished() {
    for (auto next = _finished.find(_nextToCommit); next != _finished.end(); next = _finished.find(_nextToCommit)) {
        const std::filesystem::path& file = next->second;
        std::error_code error;
        if (!file.empty()) std::filesystem::rename(PartialName(file), file, error);
        if (error) RecordFailure("cannot name " + file.string() + ": " + error.message());
        _finished.erase(next);
        ++_nextToCommit;
    }
    if (_nextToCommit == _nextSequence) _allDone.notify_all();
}

void FrameWriterPool::RecordFailure(std::string message) {
    if (!_failure) _failure = std::move(message);
}

std::filesystem::path FrameWriterPool::PartialName(const std::filesystem::path& file) {
    std::filesystem::path partial = file;
    partial += ".part";
    return partial;
}

}  // namespace Engine
