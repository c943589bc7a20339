#include <gtest/gtest.h>

#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "tests/play/PlayScene.h"

namespace PlayTests {
namespace {

// A tap on a locked cell is answered, so it never seems lost: the cell pulses in place with the
// click, and nothing is selected, swapped or stored.
class LockedCellTap : public testing::Test {
protected:
    void SetUp() override {
        play.Open("levelpack5", 1);
        play.WaitForBoard();
        // The cells have emerged and their animators run again.
        play.host.Step(120);
    }
    std::string SavedText() { return play.store.GetString(Engine::LevelSaveState::LevelSaveStateSaver::Key); }
    bool ClickPlaying() { return play.Get<Platform::AudioSource>("AudioController/ClickHex1").IsPlaying(); }

    PlayScene play;
    const Position locked{0, 0};  // every fixture level locks its centre
};

TEST_F(LockedCellTap, PulsesInPlaceWithTheClickAndTakesNothing) {
    Game::HexCell* cell = play.CellAt(locked);
    ASSERT_TRUE(cell && cell->ShowsLock());
    const Platform::Vector3 position = cell->GetTransform().Position();
    const std::string before = SavedText();
    ASSERT_FALSE(ClickPlaying());
    play.TapHex(locked);
    EXPECT_TRUE(ClickPlaying());
    EXPECT_FALSE(play.Touch().Cell1);
    ASSERT_TRUE(
        play.host.StepUntil([&] { return cell->GetComponent<Platform::Animator>()->IsInState("HexCell_Refused"); }, 3));
    play.host.Step(5);
    EXPECT_LT(cell->GetTransform().LocalScale().x, 0.99f) << "pressed in";
    EXPECT_TRUE(
        play.host.StepUntil([&] { return cell->GetComponent<Platform::Animator>()->IsInState("HexCell_Idle"); }, 30));
    EXPECT_FLOAT_EQ(cell->GetTransform().LocalScale().x, 0.99f);
    EXPECT_EQ(cell->GetTransform().Position(), position);
    EXPECT_EQ(play.CellAt(locked), cell);
    EXPECT_FALSE(play.Controller().Session().SwapFlying());
    EXPECT_EQ(SavedText(), before);
}

TEST_F(LockedCellTap, KeepsTheSelectionOfAnotherCell) {
    const Position other = SolvingSwaps(FileLevel("levelpack5", 1))[0].first;
    Game::HexCell* selected = play.CellAt(other);
    play.TapHex(other);
    play.host.Step(30);
    play.TapHex(locked);
    play.host.Step(2);
    EXPECT_EQ(play.Touch().Cell1.Get(), selected);
    EXPECT_TRUE(play.CellAt(locked)->GetComponent<Platform::Animator>()->IsInState("HexCell_Refused"));
    EXPECT_FLOAT_EQ(selected->GetTransform().Position().z, -2) << "still lifted";
}

}  // namespace
}  // namespace PlayTests
