#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <thread>

#include "platform/SideJobs.h"
#include "platform/SideWork.h"

namespace {

using namespace std::chrono_literals;

std::string Finished(Platform::SideWork& work) {
    while (!work.Done()) std::this_thread::sleep_for(1ms);
    return work.Output();
}

// The output is the named job's for the input, read once the frame sees it done.
TEST(SideWork, RunsTheOfferedJobOnTheInputAndHandsBackItsOutput) {
    Platform::SideJobs::Offer("reverse", [](const std::string& input, const Platform::SideJobs::Stopped&) {
        return std::string(input.rbegin(), input.rend());
    });
    Platform::SideJobs::Offer("count", [](const std::string& input, const Platform::SideJobs::Stopped&) {
        return std::to_string(input.size());
    });
    Platform::SideWork reversed("reverse", "levels");
    Platform::SideWork counted("count", "levels");
    EXPECT_EQ(Finished(reversed), "slevel");
    EXPECT_EQ(Finished(counted), "6");
}

// A job that throws, and one nobody offered, end as failures carrying the reason.
TEST(SideWork, AFailedOrUnknownJobEndsDoneAndItsOutputThrowsTheReason) {
    Platform::SideJobs::Offer("fails", [](const std::string&, const Platform::SideJobs::Stopped&) -> std::string {
        throw std::invalid_argument("no such level");
    });
    struct Case {
        const char* job;
        const char* reason;
    };
    for (const Case& c : {Case{"fails", "no such level"}, Case{"never-offered", "no side job never-offered"}}) {
        Platform::SideWork work(c.job, "");
        while (!work.Done()) std::this_thread::sleep_for(1ms);
        try {
            (void)work.Output();
            ADD_FAILURE() << c.job << " gave an output";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), c.reason) << c.job;
        }
    }
}

TEST(SideWork, TheOutputOfUnfinishedWorkIsRefused) {
    auto release = std::make_shared<std::atomic<bool>>(false);
    Platform::SideJobs::Offer("waits", [release](const std::string&, const Platform::SideJobs::Stopped&) {
        while (!*release) std::this_thread::sleep_for(1ms);
        return std::string("late");
    });
    Platform::SideWork work("waits", "");
    EXPECT_FALSE(work.Done());
    EXPECT_THROW((void)work.Output(), std::logic_error);
    *release = true;
    EXPECT_EQ(Finished(work), "late");
}

// Work nobody waits for any more is asked to stop, and the destructor returns once it has.
TEST(SideWork, DestroyedUnfinishedItAsksTheJobToStop) {
    auto started = std::make_shared<std::atomic<bool>>(false);
    auto sawStop = std::make_shared<std::atomic<bool>>(false);
    Platform::SideJobs::Offer("endless",
                              [started, sawStop](const std::string&, const Platform::SideJobs::Stopped& stopped) {
                                  *started = true;
                                  while (!stopped()) std::this_thread::sleep_for(1ms);
                                  *sawStop = true;
                                  return std::string();
                              });
    {
        Platform::SideWork work("endless", "");
        while (!*started) std::this_thread::sleep_for(1ms);
        EXPECT_FALSE(work.Done());
    }
    EXPECT_TRUE(*sawStop) << "the destructor waited for the job to hear the stop";
}

}  // namespace
