#include "platform/SideJobs.h"

#include <map>
#include <mutex>
#include <stdexcept>
#include <utility>

namespace Platform {

namespace {

struct Offered {
    std::mutex lock;
    std::map<std::string, SideJobs::Job> jobs;
};

Offered& Jobs() {
    static Offered offered;
    return offered;
}

SideJobs::Job Find(const std::string& name) {
    Offered& offered = Jobs();
    const std::lock_guard held(offered.lock);
    const auto found = offered.jobs.find(name);
    if (found == offered.jobs.end()) throw std::invalid_argument("no side job " + name);
    return found->second;
}

}  // namespace

void SideJobs::Offer(const std::string& name, Job job) {
    Offered& offered = Jobs();
    const std::lock_guard held(offered.lock);
    offered.jobs[name] = std::move(job);
}

std::string SideJobs::Run(const std::string& name, const std::string& input, const Stopped& stopped) {
    return Find(name)(input, stopped);
}

}  // namespace Platform
