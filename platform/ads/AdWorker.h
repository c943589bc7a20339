#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

namespace Platform {

// The test network's own thread: runs jobs after a delay, in order of their due time and,
// for equal times, in the order they were posted. In a browser, which gives the game no
// threads, the jobs run between frames instead.
class AdWorker {
public:
    AdWorker();
    AdWorker(const AdWorker&) = delete;
    AdWorker& operator=(const AdWorker&) = delete;
    // Stops the thread; jobs not yet run are dropped.
    ~AdWorker();

    // Any thread.
    void Post(double delaySeconds, std::function<void()> job);
    bool OnWorkerThread() const { return std::this_thread::get_id() == _thread.get_id(); }

private:
    using Clock = std::chrono::steady_clock;
    using Due = std::pair<Clock::time_point, std::uint64_t>;

    void Run();

    std::mutex _mutex;
    std::condition_variable _wake;
    std::map<Due, std::function<void()>> _jobs;
    std::uint64_t _posted = 0;
    bool _stopping = false;
    // The web build has no threads: a browser timer runs the jobs that are due on the page's
    // own thread instead, and this is the pending one.
    void RunDueJobs();
    void WakeForNextJob();
    int _wakeTimer = 0;
    std::thread _thread;
};

}  // namespace Platform
