#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/audio/MainThreadSynthesis.h"
#include "platform/audio/SynthesisSteps.h"

namespace {

using Platform::MainThreadSynthesis;
using Platform::SynthesisSteps;

constexpr double stepSeconds = 0.001;

// Every step costs a millisecond of a pretend clock and writes its job's letter and number
// into one shared log, so the order across jobs shows.
class MainThreadSynthesisTest : public testing::Test {
protected:
    std::shared_ptr<SynthesisSteps> Job(char letter, int steps) {
        auto job = std::make_shared<SynthesisSteps>([letter] { return std::vector<float>{float(letter)}; });
        for (int i = 0; i < steps; ++i)
            job->Add([this, letter, i] {
                log += letter + std::to_string(i) + ' ';
                now += stepSeconds;
            });
        return job;
    }
    // Queues both and runs the first step of `first`.
    void QueueAndStart(const std::shared_ptr<SynthesisSteps>& first, const std::shared_ptr<SynthesisSteps>& second) {
        runner.Add(first);
        runner.Add(second);
        runner.Pump(0);
    }

    double now = 0;
    std::string log;
    MainThreadSynthesis runner{[this] { return now; }};
};

TEST_F(MainThreadSynthesisTest, RunsTheOldestJobFirstThenGoesOnToTheNext) {
    const auto a = Job('a', 2), b = Job('b', 2);
    runner.Add(a);
    runner.Add(b);
    runner.Pump(3 * stepSeconds);
    EXPECT_EQ(log, "a0 a1 b0 ");
    EXPECT_TRUE(a->Done());
    EXPECT_FALSE(b->Done());
    runner.Pump(3 * stepSeconds);
    EXPECT_EQ(log, "a0 a1 b0 b1 ");
    EXPECT_TRUE(runner.Idle());
    EXPECT_EQ(b->TakeSamples(), std::vector<float>{float('b')});
}

struct BudgetCase {
    double budgetSteps;  // in steps of the pretend clock
    int stepsRun;
};

class MainThreadSynthesisBudget : public MainThreadSynthesisTest, public testing::WithParamInterface<BudgetCase> {};

// A step starts only while some budget is left, and one always runs: a frame may overrun by
// at most one step, and a slow frame still makes progress.
TEST_P(MainThreadSynthesisBudget, StartsStepsOnlyWhileBudgetIsLeftAndAtLeastOne) {
    const auto job = Job('a', 10);
    runner.Add(job);
    runner.Pump(GetParam().budgetSteps * stepSeconds);
    EXPECT_EQ(job->StepsLeft(), 10u - static_cast<std::size_t>(GetParam().stepsRun));
}

INSTANTIATE_TEST_SUITE_P(Budgets, MainThreadSynthesisBudget,
                         testing::Values(BudgetCase{0, 1}, BudgetCase{-1, 1}, BudgetCase{0.5, 1}, BudgetCase{1, 1},
                                         BudgetCase{2.5, 3}, BudgetCase{100, 10}));

TEST_F(MainThreadSynthesisTest, PumpingWithNothingWaitingDoesNothing) {
    runner.Pump(1.0);
    EXPECT_TRUE(runner.Idle());
    runner.Add(Job('a', 0));
    EXPECT_TRUE(runner.Idle()) << "a synthesis of no steps is done from the start";
}

// Samples read before their time are made at once; the other jobs wait their turn.
TEST_F(MainThreadSynthesisTest, FinishesOneJobAtOnceAndLeavesTheOthersQueued) {
    const auto a = Job('a', 3), b = Job('b', 3);
    QueueAndStart(a, b);
    runner.Finish(*b);
    EXPECT_EQ(log, "a0 b0 b1 b2 ");
    EXPECT_TRUE(b->Done());
    runner.Pump(10 * stepSeconds);
    EXPECT_EQ(log, "a0 b0 b1 b2 a1 a2 ");
    EXPECT_TRUE(runner.Idle());
}

TEST_F(MainThreadSynthesisTest, ADroppedJobRunsNoFurther) {
    const auto a = Job('a', 3), b = Job('b', 1);
    QueueAndStart(a, b);
    runner.Drop(*a);
    runner.Pump(10 * stepSeconds);
    EXPECT_EQ(log, "a0 b0 ");
    EXPECT_TRUE(runner.Idle());
}

// A failing synthesis must neither escape into the frame loop nor hold up the others.
TEST_F(MainThreadSynthesisTest, AFailingJobReportsWhereItsSamplesAreTakenAndTheNextGoesOn) {
    const auto failing = Job('a', 1), b = Job('b', 1);
    failing->Add([] { throw std::runtime_error("no room"); });
    runner.Add(failing);
    runner.Add(b);
    EXPECT_NO_THROW(runner.Pump(10 * stepSeconds));
    EXPECT_EQ(log, "a0 b0 ");
    EXPECT_TRUE(runner.Idle());
    EXPECT_THROW(failing->TakeSamples(), std::runtime_error);
    EXPECT_NO_THROW(runner.Finish(*failing));
    EXPECT_THROW(failing->TakeSamples(), std::runtime_error);
}

}  // namespace
