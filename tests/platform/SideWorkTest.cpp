#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "platform/SideWork.h"

namespace {

using namespace std::chrono_literals;

// Asked each "frame" until it is done; the step's results are read only after that.
TEST(SideWork, RunsTheStepUntilItSaysItIsFinished) {
    int steps = 0;
    std::chrono::microseconds budget{};
    Platform::SideWork work([&](std::chrono::microseconds given) {
        budget = given;
        return ++steps == 25;
    });
    while (!work.Done()) std::this_thread::sleep_for(1ms);
    EXPECT_EQ(steps, 25);
    EXPECT_GT(budget.count(), 0);
    EXPECT_TRUE(work.Done()) << "stays done";
}

// Work nobody waits for any more is stopped between two steps: the destructor returns.
TEST(SideWork, DestroyedUnfinishedItStopsBetweenSteps) {
    auto started = std::make_shared<std::atomic<int>>(0);
    {
        Platform::SideWork work([started](std::chrono::microseconds) {
            ++*started;
            std::this_thread::sleep_for(1ms);
            return false;
        });
        while (*started < 3) std::this_thread::sleep_for(1ms);
        EXPECT_FALSE(work.Done());
    }
    const int atEnd = *started;
    std::this_thread::sleep_for(5ms);
    EXPECT_EQ(*started, atEnd) << "no step runs once it is destroyed";
}

}  // namespace
