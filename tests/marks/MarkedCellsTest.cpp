#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "board/PathLine.h"
#include "tests/cell/CellScene.h"

namespace {

using namespace CellTests;
using Platform::GameObject;

// One line of every sprite kind, on layers 0 to 2, as a level stores it (edges, -1: centre).
struct LineKind {
    int layer, startingEdge, endingEdge, edgeDistance;
};
constexpr LineKind Kinds[] = {{0, 2, -1, 0}, {0, 0, 1, 1}, {1, 3, 5, 2}, {2, 1, 4, 3}};

// Paths 1 to 3 have colours of their own; 4 and 7 share the fourth.
struct PathKind {
    int pathNumber, colour;
};
constexpr PathKind Paths[] = {{1, 0}, {2, 1}, {3, 2}, {4, 3}, {7, 3}};

// One cell per path, each carrying every line kind.
std::vector<Engine::LevelPack::Cell> EveryKindOfLine() {
    std::vector<Engine::LevelPack::Cell> cells;
    int q = -2;
    for (const PathKind& path : Paths) {
        std::vector<Engine::LevelPack::Line> lines;
        for (const LineKind& kind : Kinds)
            lines.push_back(Line(path.pathNumber - 1, kind.layer, kind.startingEdge, kind.endingEdge));
        cells.push_back(Cell(q + 3, q, 0, lines));
        ++q;
    }
    return cells;
}

struct DrawnLine {
    GameObject* line;
    GameObject* mark;
    const LineKind* kind;
    int colour;
};

int EdgeOrCentre(const std::optional<std::int32_t>& edge) { return edge ? *edge : -1; }

const LineKind& KindOf(const Game::PathLineData& data) {
    for (const LineKind& kind : Kinds)
        if (kind.startingEdge == EdgeOrCentre(data.StartingEdge) && kind.endingEdge == EdgeOrCentre(data.EndingEdge))
            return kind;
    throw std::logic_error("line not in the fixture");
}

int ColourOf(int pathNumber) {
    for (const PathKind& path : Paths)
        if (path.pathNumber == pathNumber) return path.colour;
    throw std::logic_error("path not in the fixture");
}

// Every "Path Line" of the board with its mark, if any.
std::vector<DrawnLine> DrawnLines(const Game::HexGrid& grid) {
    std::vector<DrawnLine> drawn;
    for (const Game::HexCell* cell : grid.HexCells) {
        for (GameObject* object : LineObjects(*cell)) {
            if (object->Name() != "Path Line") continue;
            const Game::PathLineData& data = object->GetComponent<Game::PathLine>()->PathLineData;
            drawn.push_back({object, object->FindChild("Path Mark"), &KindOf(data), ColourOf(data.PathNumber)});
        }
    }
    return drawn;
}

class MarkedCells : public testing::Test {
protected:
    void SetUp() override { scene.Load(EveryKindOfLine()); }

    void ShowMarks(bool show) {
        scene.Settings().ShowPathMarks = show;
        scene.Step();
    }

    CellScene scene;
};

TEST_F(MarkedCells, EveryLineCarriesItsColoursShapeForItsKindOnlyWhileMarksAreOn) {
    const std::vector<DrawnLine> lines = DrawnLines(scene.Grid());
    ASSERT_EQ(lines.size(), std::size(Paths) * std::size(Kinds));
    for (const DrawnLine& drawn : lines) {
        SCOPED_TRACE("colour " + std::to_string(drawn.colour) + ", edge distance " +
                     std::to_string(drawn.kind->edgeDistance));
        ASSERT_NE(drawn.mark, nullptr);
        EXPECT_EQ(RendererOf(*drawn.mark).Sprite.Texture,
                  scene.References().Art.PathMarks[drawn.colour][drawn.kind->edgeDistance].Texture);
        EXPECT_FALSE(drawn.mark->ActiveInHierarchy());
    }
    // Borders carry none: a mark belongs to the line it is drawn on.
    for (const Game::HexCell* cell : scene.Grid().HexCells) {
        for (GameObject* object : LineObjects(*cell)) {
            if (object->Name() == "Path Line Border") {
                EXPECT_TRUE(object->Children().empty());
            }
        }
    }

    ShowMarks(true);
    for (const DrawnLine& drawn : lines) EXPECT_TRUE(drawn.mark->ActiveInHierarchy());
    ShowMarks(false);
    for (const DrawnLine& drawn : lines) EXPECT_FALSE(drawn.mark->ActiveInHierarchy());
}

TEST_F(MarkedCells, MarksTurnWithTheirLineAndLieBetweenItAndTheLayerAbove) {
    ShowMarks(true);
    for (const Game::HexCell* cell : scene.Grid().HexCells) {
        const std::vector<GameObject*> objects = LineObjects(*cell);
        for (GameObject* line : objects) {
            GameObject* mark = line->FindChild("Path Mark");
            if (!mark) continue;
            const int layer = line->GetComponent<Game::PathLine>()->PathLineData.Layer;
            EXPECT_EQ(mark->GetTransform().Rotation(), line->GetTransform().Rotation());
            EXPECT_EQ(mark->GetTransform().LocalPosition().x, 0);
            EXPECT_EQ(mark->GetTransform().LocalPosition().y, 0);
            const float z = mark->GetTransform().Position().z;
            EXPECT_LT(z, line->GetTransform().Position().z);
            for (GameObject* other : objects) {
                if (other->GetComponent<Game::PathLine>()->PathLineData.Layer > layer) {
                    EXPECT_GT(z, other->GetTransform().Position().z) << other->Name();
                }
            }
        }
    }
}

float Luma(Platform::Color c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }

// What makes marks read in greyscale: far from their line in brightness.
void ExpectMarksStandOut(const std::vector<DrawnLine>& lines) {
    constexpr float apart = 0.3f;
    for (const DrawnLine& drawn : lines) {
        const Platform::Color line = RendererOf(*drawn.line).Color;
        const Platform::Color mark = RendererOf(*drawn.mark).Color;
        EXPECT_GT(std::abs(Luma(line) - Luma(mark)), apart) << "colour " << drawn.colour;
    }
}

TEST_F(MarkedCells, MarksStandOutFromTheirLineAndFollowARecolouring) {
    ShowMarks(true);
    const std::vector<DrawnLine> lines = DrawnLines(scene.Grid());
    ExpectMarksStandOut(lines);

    // The dark path turns light and the light one dark: their marks swap shades with them.
    Game::PathColors& colors = scene.Settings().ColorSet1;
    colors.Path1Color = Platform::Color::FromRgb(0xF2F2F2);
    colors.Path3Color = Platform::Color::FromRgb(0x202020);
    scene.Step();
    ExpectMarksStandOut(lines);
    for (const DrawnLine& drawn : lines) {
        if (drawn.colour == 0) {
            EXPECT_EQ(RendererOf(*drawn.mark).Color, scene.Settings().PathMarkDarkColor);
        } else if (drawn.colour == 2) {
            EXPECT_EQ(RendererOf(*drawn.mark).Color, scene.Settings().PathMarkLightColor);
        }
    }
}

TEST_F(MarkedCells, ANextLevelBuiltWhileMarksAreOnShowsThemAtOnce) {
    ShowMarks(true);
    scene.Load(EveryKindOfLine());
    for (const DrawnLine& drawn : DrawnLines(scene.Grid())) EXPECT_TRUE(drawn.mark->ActiveInHierarchy());
}

}  // namespace
