#include <gtest/gtest.h>

#include "BoardScene.h"
#include "hex/GridContainerLayout.h"
#include "hex/HexMetrics.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace {

using BoardTests::BoardScene;

struct Screen {
    int width;
    int height;
};

class BoardLayout : public testing::TestWithParam<std::tuple<Screen, const char*>> {
protected:
    BoardLayout() : board(std::get<0>(GetParam()).width, std::get<0>(GetParam()).height) {}

    BoardScene board;
};

// What the touch controller will do: screen point → world → the container's frame → position.
TEST_P(BoardLayout, TouchAtACellCentreRoundsBackToItsPosition) {
    board.Start(BoardScene::Fixture(std::get<1>(GetParam())));
    const auto& camera = BoardScene::Camera();
    const auto& container = board.Container().GetTransform();
    for (const Game::HexCell* cell : board.Grid().HexCells) {
        const Platform::Vector2 touch = camera.WorldToScreenPoint(cell->GetTransform().Position());
        const Platform::Vector3 local = container.InverseTransformPoint(camera.ScreenToWorldPoint(touch));
        EXPECT_EQ(Game::HexUtils::HexMetrics::GetHexCoordsRounded(local.XY()), cell->HexCoords.ToVector2());
    }
}

// Every corner of every cell keeps the margin from the header and the screen's edges.
void ExpectWholeBoardBetweenTheHeaderAndTheViewEdges(BoardScene& board) {
    const auto& camera = BoardScene::Camera();
    const auto* header = Platform::GameObject::Find("Header")->GetComponent<Platform::RectTransform>();
    const float headerBottom = header->GetScreenRect().y + header->GetScreenRect().height;
    constexpr float Margin = Game::GridContainerLayout::Margin - 0.01f;
    for (const Game::HexCell* cell : board.Grid().HexCells) {
        for (const Platform::Vector3 corner : Game::HexUtils::HexMetrics::GetCorners()) {
            const Platform::Vector3 local = Game::HexUtils::HexMetrics::GetHexCenter(cell->HexCoords) + corner;
            const Platform::Vector2 pixel =
                camera.WorldToScreenPoint(board.Grid().GetTransform().TransformPoint(local));
            EXPECT_GE(pixel.x, Margin);
            EXPECT_LE(pixel.x, Platform::Screen::Width() - Margin);
            EXPECT_GE(pixel.y, headerBottom + Margin);
            EXPECT_LE(pixel.y, Platform::Screen::Height() - Margin);
        }
    }
}

TEST_P(BoardLayout, WholeBoardShowsBetweenTheHeaderAndTheViewEdges) {
    board.Start(BoardScene::Fixture(std::get<1>(GetParam())));
    ExpectWholeBoardBetweenTheHeaderAndTheViewEdges(board);
}

// A notch's safe area pushes the header down; the board stays below its lower edge.
TEST(BoardLayoutScene, AHeaderPushedDownByANotchKeepsTheBoardBelowIt) {
    BoardScene board;
    auto* header = Platform::GameObject::Find("Header")->GetComponent<Platform::RectTransform>();
    header->AnchorMin.y = header->AnchorMax.y = 0.9f;
    // The first Huge level is tall enough to fill the height below the header.
    Platform::TextResources::SetRoot(QUILLORA_RESOURCES_DIR);
    board.Start(Engine::LevelPack::LevelPackLoader::Load("levelpack5", 0));
    ExpectWholeBoardBetweenTheHeaderAndTheViewEdges(board);
}

INSTANTIATE_TEST_SUITE_P(Screens, BoardLayout,
                         testing::Combine(testing::Values(Screen{540, 960}, Screen{1080, 2340}),
                                          testing::Values("tiny", "large", "huge")),
                         [](const auto& info) {
                             const Screen screen = std::get<0>(info.param);
                             return std::string(std::get<1>(info.param)) + "_" + std::to_string(screen.width) + "x" +
                                    std::to_string(screen.height);
                         });

TEST(BoardLayoutScene, HugeBoardFillsTheViewWidth) {
    BoardScene board;
    board.Start(BoardScene::Fixture("huge"));
    // 11 columns: 0.75 · 10 + 1 board units wide, the full width less the margins.
    const float pixels = board.Container().GetTransform().LocalScale().x * BoardScene::Camera().PixelsPerUnit();
    EXPECT_FLOAT_EQ(pixels, (540 - 2 * Game::GridContainerLayout::Margin) / 8.5f);
}

TEST(BoardLayoutScene, OneCellIsCappedAtAQuarterOfTheViewWidth) {
    BoardScene board;
    board.Start(Engine::LevelPack::Level{{Engine::LevelPack::Cell{0, 0, 0, 0, 0, {}, false}}});
    const float viewWidth = 2 * BoardScene::Camera().OrthographicSize * BoardScene::Camera().Aspect();
    EXPECT_FLOAT_EQ(board.Container().GetTransform().LocalScale().x, 0.25f * viewWidth);
    EXPECT_EQ(board.Container().GetTransform().LocalPosition(), Platform::Vector3(0, 0, 0));
}

TEST(BoardLayoutScene, LayoutIsRecomputedFromScratchForEachLevel) {
    BoardScene board;
    board.Start(BoardScene::Fixture("tiny"));
    const Platform::Vector3 tinyScale = board.Container().GetTransform().LocalScale();
    board.Start(BoardScene::Fixture("huge"));
    board.Start(BoardScene::Fixture("tiny"));
    EXPECT_EQ(board.Container().GetTransform().LocalScale(), tinyScale);
}

}  // namespace
