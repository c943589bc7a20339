#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <numbers>
#include <optional>

#include "BoardScene.h"
#include "board/ComposedHexCell.h"
#include "board/Settings.h"
#include "hex/EdgeSignatureBuilder.h"
#include "hex/GridUtils.h"
#include "hex/HexMetrics.h"
#include "platform/Window.h"

namespace {

using BoardTests::BoardScene;
using Game::HexCell;

constexpr int PathColours = 4;
// Just inside the rim where a line ends, on the ribbon's middle; and the middle of the shared side.
constexpr float InsideSide = 0.33f;
constexpr float OnSide = 0.4330127f;
// Sum of channel differences within which a pixel shows a path colour.
constexpr int SameColour = 40;

using Rgb = std::array<int, 3>;

Rgb ToRgb(Platform::Color color) {
    return {int(std::lround(color.r * 255)), int(std::lround(color.g * 255)), int(std::lround(color.b * 255))};
}

// Lines of path 1 to 3 show colours 1 to 3; all other paths colour 4.
int ColourIndex(int pathNumber) { return pathNumber >= 1 && pathNumber <= 3 ? pathNumber - 1 : 3; }

class BoardPicture {
public:
    explicit BoardPicture(const char* fixture) : _board(540, 960, true) {
        _board.Host().Runtime().AddStageHandler(Platform::Runtime::Stage::Render,
                                                [this] { _frame = _board.Host().Runtime().GetWindow()->Capture(); });
        _board.Start(BoardScene::SolvedFixture(fixture));
        // Every ring has emerged and every picture is made.
        _board.Host().Step(240);
        const auto& settings = *Platform::GameObject::Find("Settings")->GetComponent<Game::Settings>();
        _paths = {ToRgb(settings.Path1Color()), ToRgb(settings.Path2Color()), ToRgb(settings.Path3Color()),
                  ToRgb(settings.Path4Color())};
    }

    BoardScene& Board() { return _board; }

    // Which path colour the pixel at a point of the board shows (board units), or none.
    std::optional<int> ColourAt(Platform::Vector2 boardPoint) {
        const Platform::Vector3 world = _board.Grid().GetTransform().TransformPoint(Platform::Vector3(boardPoint));
        const Platform::Vector2 screen = BoardScene::Camera().WorldToScreenPoint(world);
        const std::uint8_t* pixel = _frame.At(int(screen.x), int(screen.y));
        for (int colour = 0; colour < PathColours; ++colour) {
            int difference = 0;
            for (int channel = 0; channel < 3; ++channel) {
                difference += std::abs(pixel[channel] - _paths[colour][channel]);
            }
            if (difference <= SameColour) {
                return colour;
            }
        }
        return std::nullopt;
    }

    void Save(const std::filesystem::path& file) {
        _board.Host().Runtime().RequestScreenshot(file);
        _board.Host().Step();
    }

private:
    BoardScene _board;
    Platform::Bitmap _frame;
    std::array<Rgb, PathColours> _paths;
};

Platform::Vector2 TowardsEdge(const HexCell& cell, int edge, float distance) {
    // Edge e faces the neighbour at −30° − 60°·e.
    const float angle = (-30.0f - 60.0f * float(edge)) * std::numbers::pi_v<float> / 180;
    const Platform::Vector2 centre = cell.GetTransform().LocalPosition().XY();
    return centre + Platform::Vector2{std::cos(angle), std::sin(angle)} * distance;
}

// On a solved board every side a path crosses shows it in that path's colour just inside each
// cell, and the gap between the two cells on the side itself: a wrong turn of a sprite puts a
// colour on the wrong side, and a line running past its cell's outline colours the gap.
void ExpectPathColoursAtEverySide(BoardPicture& picture) {
    Game::HexGrid& grid = picture.Board().Grid();
    int sidesWithLines = 0;
    for (const HexCell* cell : grid.HexCells) {
        Game::Solution::EdgeSignatureBuilder builder;
        for (const Game::PathLineData& line : cell->PathLines) {
            builder.Add(line.PathNumber, line.Layer, line.StartingEdge, line.EndingEdge);
        }
        const Game::Solution::EdgeSignature signature = builder.Signature();
        for (int edge = 0; edge < 6; ++edge) {
            const std::optional<int> expected =
                signature.HasLine(edge) ? std::optional(ColourIndex(*signature.PathOn(edge))) : std::nullopt;
            sidesWithLines += expected ? 1 : 0;
            EXPECT_EQ(picture.ColourAt(TowardsEdge(*cell, edge, InsideSide)), expected)
                << "cell " << cell->Id << " edge " << edge;
            const auto across = Game::HexUtils::GridUtils::GetNeighbourCoords(cell->HexCoords, edge);
            if (expected && grid.GetHexCell(across.ToVector2())) {
                EXPECT_EQ(picture.ColourAt(TowardsEdge(*cell, edge, OnSide)), std::nullopt)
                    << "side of cell " << cell->Id << " edge " << edge;
            }
        }
    }
    EXPECT_GT(sidesWithLines, int(grid.HexCells.size()));
}

TEST(BoardScreenshot, TinyBoardDrawnPartByPartShowsEveryPathUpToItsSides) {
    BoardPicture picture("tiny");
    ExpectPathColoursAtEverySide(picture);
    picture.Save(std::filesystem::path(testing::TempDir()) / "board-tiny.png");
}

TEST(BoardScreenshot, HugeBoardOfComposedCellsShowsEveryPathUpToItsSides) {
    BoardPicture picture("huge");
    for (const HexCell* cell : picture.Board().Grid().HexCells) {
        const auto* composed = cell->GetGameObject().FindChild("HexComposed")->GetComponent<Game::ComposedHexCell>();
        ASSERT_TRUE(composed->ShowsPicture()) << cell->Id;
    }
    ExpectPathColoursAtEverySide(picture);
    picture.Save(std::filesystem::path(testing::TempDir()) / "board-huge.png");
}

}  // namespace
