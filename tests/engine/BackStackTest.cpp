#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/BackStack.h"

namespace {

using Engine::BackStack;
using Engine::ScopedHold;

// Three answers pushed in order, some let go again; each press is answered by the latest one
// still held, and only by it.
struct StackCase {
    const char* name;
    std::vector<int> released;
    std::vector<std::string> answersOfThreePresses;
};

class BackStackOrder : public testing::TestWithParam<StackCase> {};

TEST_P(BackStackOrder, OnlyTheLatestHeldAnswerAnswers) {
    BackStack stack;
    std::vector<std::string> answered;
    std::vector<ScopedHold> holds;
    for (const char* name : {"screen", "dialog", "ad"})
        holds.push_back(stack.Push([&answered, name] { answered.push_back(name); }));
    for (int index : GetParam().released) holds[index].Release();
    for (int press = 0; press < 3; ++press)
        if (!stack.AnswerBack()) answered.push_back("none");
    EXPECT_EQ(answered, GetParam().answersOfThreePresses);
}

INSTANTIATE_TEST_SUITE_P(Stacks, BackStackOrder,
                         testing::Values(StackCase{"AllHeld", {}, {"ad", "ad", "ad"}},
                                         StackCase{"TopLetGo", {2}, {"dialog", "dialog", "dialog"}},
                                         StackCase{"MiddleLetGo", {1}, {"ad", "ad", "ad"}},
                                         StackCase{"AllButTheBottomLetGo", {2, 1}, {"screen", "screen", "screen"}},
                                         StackCase{"AllLetGo", {0, 1, 2}, {"none", "none", "none"}}),
                         [](const testing::TestParamInfo<StackCase>& info) { return std::string(info.param.name); });

// What stands on top usually goes when it answers: the next press reaches what was under it.
TEST(BackStack, AnAnswerThatLetsGoOfItselfShowsWhatWasUnder) {
    BackStack stack;
    int screenAnswers = 0;
    ScopedHold screen = stack.Push([&] { ++screenAnswers; });
    ScopedHold dialog;
    dialog = stack.Push([&] { dialog.Release(); });
    EXPECT_TRUE(stack.AnswerBack());
    EXPECT_EQ(screenAnswers, 0) << "the dialog closed, the screen did not hear the press";
    EXPECT_TRUE(stack.AnswerBack());
    EXPECT_EQ(screenAnswers, 1);
}

TEST(BackStack, AnAnswerMayOpenSomethingThatTheNextPressCloses) {
    BackStack stack;
    std::vector<std::string> answered;
    ScopedHold pauseMenu;
    ScopedHold screen = stack.Push([&] {
        answered.push_back("screen");
        pauseMenu = stack.Push([&] {
            answered.push_back("pause menu");
            pauseMenu.Release();
        });
    });
    for (int press = 0; press < 3; ++press) stack.AnswerBack();
    EXPECT_EQ(answered, (std::vector<std::string>{"screen", "pause menu", "screen"}));
}

}  // namespace
