#pragma once

#include <memory>
#include <string>

namespace Platform {

// A job (SideJobs) the frame must not wait for: on the desktop it runs on a thread of its own,
// on the web in the build's worker, a second program beside the page's. Destroyed before the
// end, it asks the job to stop; on the web the worker finishes it and the output is dropped.
class SideWork {
public:
    SideWork(const std::string& job, const std::string& input);
    SideWork(const SideWork&) = delete;
    SideWork& operator=(const SideWork&) = delete;
    ~SideWork();

    // Asked once a frame. True once the job has ended, well or not.
    bool Done();
    // Done, and without an output.
    bool Failed();
    // Once done: the job's output. Throws std::runtime_error with the reason when it failed
    // (it threw, nobody offered it, or on the web the worker could not be loaded).
    const std::string& Output() const;

    struct Worker;

private:
    std::shared_ptr<Worker> _worker;
};

}  // namespace Platform
