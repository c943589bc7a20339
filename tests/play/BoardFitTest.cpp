// The board on phones of every common shape, upright and turned, with and without insets: every
// cell inside the safe area below the header with the margin, a solved board clear of the finish
// card and the next-level button, and a turn during a swap.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "board/HexGridContainer.h"
#include "hex/GridContainerLayout.h"
#include "platform/ui/RectTransform.h"
#include "tests/play/PlayScene.h"
#include "tests/support/ScreenShape.h"

namespace PlayTests {
namespace {

using Game::GridContainerLayout;
using Platform::ScreenRect;
using Testing::Phone;

struct Box {
    float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
    bool Overlaps(const ScreenRect& r) const {
        return left < r.x + r.width && r.x < right && top < r.y + r.height && r.y < bottom;
    }
};

// The game's real scenes on a phone; the safe area is measured when the engine scene opens.
class BoardFit : public testing::TestWithParam<Phone> {
protected:
    ScreenRect RectOf(const std::string& name) {
        return play.Object(name).GetComponent<Platform::RectTransform>()->GetScreenRect();
    }
    // Every corner of every cell where the board stands now, in screen pixels.
    Box BoardBox() {
        const Platform::Camera& camera = *Platform::Camera::Main();
        const Platform::Transform& grid = play.Grid().GetTransform();
        Box box;
        for (const Game::HexCell* cell : play.Grid().HexCells) {
            for (const Platform::Vector3 corner : Game::HexUtils::HexMetrics::GetCorners()) {
                const Platform::Vector3 local = Game::HexUtils::HexMetrics::GetHexCenter(cell->HexCoords) + corner;
                const Platform::Vector2 pixel = camera.WorldToScreenPoint(grid.TransformPoint(local));
                box = {std::min(box.left, pixel.x), std::min(box.top, pixel.y), std::max(box.right, pixel.x),
                       std::max(box.bottom, pixel.y)};
            }
        }
        return box;
    }
    void ExpectInsideTheSafeAreaBelowTheHeader(const std::string& level) {
        const ScreenRect safe = Platform::Screen::SafeArea();
        const ScreenRect header = RectOf("Header");
        constexpr float Margin = GridContainerLayout::Margin - 0.01f;
        const Box box = BoardBox();
        EXPECT_GE(header.y, safe.y - 0.01f) << level;
        EXPECT_GE(box.left, safe.x + Margin) << level;
        EXPECT_LE(box.right, safe.x + safe.width - Margin) << level;
        EXPECT_GE(box.top, header.y + header.height + Margin) << level;
        EXPECT_LE(box.bottom, safe.y + safe.height - Margin) << level;
    }

    PlayScene play;
    // Over the play scene's own upright screen, before its scenes open and measure the safe area.
    Testing::ScreenShape screen{GetParam()};
};

// Levels from the start, the quarters and the end of each pack the game ships.
TEST_P(BoardFit, EverySampledLevelOfEveryPackStaysInsideTheSafeAreaBelowTheHeader) {
    Platform::TextResources::SetRoot(QUILLORA_RESOURCES_DIR);
    play.Open("levelpack1", 3);
    for (const auto& pack : Engine::LevelPack::LevelPacks::GetLevelPacks()) {
        for (const int level : {1, 25, 50, 75, pack.Levels}) {
            play.Controller().StartLevel(pack, level);
            ExpectInsideTheSafeAreaBelowTheHeader(pack.Name + " " + std::to_string(level));
        }
    }
}

// A Huge board stored solved (a game that ended between its last swap and the check) is
// finished as it opens.
TEST_P(BoardFit, ASolvedHugeBoardStandsClearOfTheFinishCardAndTheNextButton) {
    Platform::TextResources::SetRoot(QUILLORA_RESOURCES_DIR);
    Engine::LevelSaveState::LevelSaveState solved{"levelpack5", 1, {}};
    for (const auto& cell : FileLevel("levelpack5", 1).Cells)
        solved.Hexes.push_back({cell.Id, {cell.TargetX, cell.TargetY}, cell.Locked});
    Engine::LevelSaveState::LevelSaveStateSaver::Save(play.store, solved);
    play.Resume();
    ASSERT_TRUE(play.Controller().IsSolved());
    play.host.Step(60);
    const Box box = BoardBox();
    EXPECT_FALSE(box.Overlaps(RectOf("FinishedLayer/Banner")));
    EXPECT_FALSE(box.Overlaps(RectOf("NextLevelButton")));
    ExpectInsideTheSafeAreaBelowTheHeader("solved");
    // Beside the board on a turned phone, the two leave it most of its size.
    const auto& container = play.Get<Game::HexGridContainer>("HexGridContainer");
    const float shown = container.GetTransform().LocalScale().x * Platform::Camera::Main()->PixelsPerUnit();
    std::vector<Game::HexUtils::HexPosition> positions;
    for (const Game::HexCell* cell : play.Grid().HexCells) positions.push_back(cell->HexCoords);
    const auto unsolved = GridContainerLayout::Fit(
        {positions, GridContainerLayout::Screen::WithGameHeader(float(GetParam().width), float(GetParam().height),
                                                                Platform::Screen::SafeArea())});
    EXPECT_GE(shown, 0.6f * unsolved.PixelsPerUnit);
    EXPECT_EQ(container.GetTransform().LocalRotation() != 0, unsolved.QuarterTurn) << "turned as it started";
}

// The phone turns while two cells fly: the board is fitted to the new screen as a level start
// would fit it, and the cells land on their new places in it.
TEST_P(BoardFit, TurnedDuringASwapTheBoardIsFittedAgainAndTheCellsLandInIt) {
    play.Open("levelpack5", 1);
    play.WaitForBoard();
    const auto swap = SolvingSwaps(FileLevel("levelpack5", 1)).front();
    play.TapHex(swap.first);
    play.TapHex(swap.second);
    play.host.Step(10);
    ASSERT_TRUE(play.Controller().Session().SwapFlying());
    Platform::Screen::Set(GetParam().height, GetParam().width, 160);
    Platform::Screen::SetSafeArea(std::nullopt);
    play.Engine().ScreenChanged();
    ASSERT_TRUE(play.host.StepUntil([&] { return !play.Controller().Session().SwapFlying(); }));

    auto& container = play.Get<Game::HexGridContainer>("HexGridContainer");
    const float pixels = container.GetTransform().LocalScale().x * Platform::Camera::Main()->PixelsPerUnit();
    EXPECT_FLOAT_EQ(pixels, container.Layout().PixelsPerUnit);
    for (const Game::HexCell* cell : play.Grid().HexCells) {
        const Platform::Vector3 at = cell->GetTransform().LocalPosition();
        const Platform::Vector3 centre = Game::HexUtils::HexMetrics::GetHexCenter(cell->HexCoords);
        EXPECT_NEAR(at.x, centre.x, 1e-4) << cell->HexCoords.x << "," << cell->HexCoords.y;
        EXPECT_NEAR(at.y, centre.y, 1e-4) << cell->HexCoords.x << "," << cell->HexCoords.y;
    }
    ExpectInsideTheSafeAreaBelowTheHeader("turned");
}

INSTANTIATE_TEST_SUITE_P(
    Phones, BoardFit,
    testing::Values(Phone{"320x568", 320, 568, std::nullopt}, Phone{"320x568_StatusBar", 320, 568, {{0, 20, 320, 548}}},
                    Phone{"360x800", 360, 800, std::nullopt}, Phone{"360x800_Notch", 360, 800, {{0, 32, 360, 744}}},
                    Phone{"390x844", 390, 844, std::nullopt}, Phone{"390x844_Notch", 390, 844, {{0, 47, 390, 763}}},
                    Phone{"430x932", 430, 932, std::nullopt}, Phone{"430x932_Island", 430, 932, {{0, 59, 430, 839}}},
                    Phone{"844x390", 844, 390, std::nullopt}, Phone{"844x390_Notch", 844, 390, {{47, 0, 750, 369}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace PlayTests
