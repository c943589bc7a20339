/*
 * Drives a step list by hand on the test's own thread, so order, failure and the handing over of
 * samples can be checked without timing. Steps write to a record outside the list, and the
 * function given at construction turns that record into samples once the last step is done. Errors
 * in steps are kept until the samples are taken, while misuse of the list throws at once.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/audio/SynthesisSteps.h"

namespace {

using Platform::SynthesisSteps;

// Records the order steps ran in; the samples are that record.
struct Journal {
    std::vector<float> ran;
    // The steps and the sample function point back to this journal, so it must outlive them and
    // stay in place. `ran` is copied when the samples are taken, not when the list is built, so it
    // then holds each step's number.
    SynthesisSteps Steps(int count) {
        SynthesisSteps steps([this] { return ran; });
        for (int i = 0; i < count; ++i) steps.Add([this, i] { ran.push_back(static_cast<float>(i)); });
        return steps;
    }
};

TEST(SynthesisSteps, RunOneAtATimeInTheOrderAddedAndHandOverTheSamplesOnce) {
    Journal journal;
    SynthesisSteps steps = journal.Steps(3);
    EXPECT_EQ(steps.StepsLeft(), 3u);
    steps.RunNext();
    EXPECT_EQ(journal.ran, std::vector<float>{0});
    EXPECT_FALSE(steps.Done());
    // The early attempt must do no harm: the same list still hands over its samples further down.
    EXPECT_THROW(steps.TakeSamples(), std::logic_error) << "samples taken before the last step";
    steps.RunAll();
    EXPECT_TRUE(steps.Done());
    EXPECT_THROW(steps.RunNext(), std::logic_error);
    EXPECT_EQ(steps.TakeSamples(), (std::vector<float>{0, 1, 2}));
    EXPECT_THROW(steps.TakeSamples(), std::logic_error);
}

TEST(SynthesisSteps, AFailingStepEndsTheSynthesisAndFailsTheSamples) {
    Journal journal;
    SynthesisSteps steps = journal.Steps(1);
    steps.Add([] { throw std::runtime_error("out of tune"); });
    // Must never run; 99 in the record would show that it did.
    steps.Add([&] { journal.ran.push_back(99); });
    steps.RunNext();
    steps.RunNext();  // the failure is kept, not thrown here
    EXPECT_TRUE(steps.Done());
    // Zero although the third step never ran: a failure discards what was still queued.
    EXPECT_EQ(steps.StepsLeft(), 0u);
    EXPECT_EQ(journal.ran, std::vector<float>{0}) << "a step after the failure ran";
    EXPECT_THROW(steps.TakeSamples(), std::runtime_error);
}

// Each expected pair is a first item and a count, not a first and a last.
struct RangesCase {
    std::size_t total;
    std::size_t perStep;
    std::vector<std::pair<std::size_t, std::size_t>> ranges;
};

class SynthesisStepRanges : public testing::TestWithParam<RangesCase> {};

TEST_P(SynthesisStepRanges, CoverEveryItemOnceInOrder) {
    std::vector<std::pair<std::size_t, std::size_t>> seen;
    SynthesisSteps steps([] { return std::vector<float>(); });
    steps.AddRanges(GetParam().total, GetParam().perStep,
                    [&](std::size_t first, std::size_t count) { seen.emplace_back(first, count); });
    // The cutting happens when ranges are added, so the number of steps is known before one runs.
    EXPECT_EQ(steps.StepsLeft(), GetParam().ranges.size());
    steps.RunAll();
    EXPECT_EQ(seen, GetParam().ranges);
}

// Ten items by four give three steps, the last with the two left over; eight by four leave no
// empty step at the end, and no items give no step.
INSTANTIATE_TEST_SUITE_P(Ranges, SynthesisStepRanges,
                         testing::Values(RangesCase{0, 4, {}}, RangesCase{3, 4, {{0, 3}}},
                                         RangesCase{8, 4, {{0, 4}, {4, 4}}},
                                         RangesCase{10, 4, {{0, 4}, {4, 4}, {8, 2}}},
                                         RangesCase{3, 1, {{0, 1}, {1, 1}, {2, 1}}}));

TEST(SynthesisSteps, RangesOfNoItemsAreRefused) {
    SynthesisSteps steps([] { return std::vector<float>(); });
    // With zero items per step the ranges would never move forward, so this is refused when
    // adding, not when running.
    EXPECT_THROW(steps.AddRanges(10, 0, [](std::size_t, std::size_t) {}), std::invalid_argument);
}

}  // namespace
