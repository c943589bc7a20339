#pragma once

#include <functional>
#include <string>

namespace Platform {

// The work a program can hand to another thread (SideWork), by name: text in, text out, so the
// same job runs on a desktop thread or in the web build's worker, which is a program of its own
// with no memory shared with the page's. A program offers its jobs once as it starts.
class SideJobs {
public:
    // Says whether the work is still wanted; a long job asks it now and then and gives up.
    using Stopped = std::function<bool()>;
    // The output for `input`; throws to fail, with the exception's words as the reason.
    using Job = std::function<std::string(const std::string& input, const Stopped& stopped)>;

    static void Offer(const std::string& name, Job job);
    // Runs the job on this thread. Throws std::invalid_argument for a job nobody offered.
    static std::string Run(const std::string& name, const std::string& input, const Stopped& stopped);
};

}  // namespace Platform
