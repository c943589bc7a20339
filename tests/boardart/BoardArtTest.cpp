#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "board/ComposedHexCell.h"
#include "board/References.h"
#include "platform/Transform.h"
#include "platform/Window.h"
#include "platform/render/Affine2.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "scenes/BoardTemplates.h"
#include "tests/board/BoardScene.h"

namespace {

using BoardTests::BoardScene;
using Platform::GameObject;
using Platform::SpriteRenderer;

constexpr float LiftedScale = 1.125f;

Game::References& References() { return *GameObject::Find("References")->GetComponent<Game::References>(); }

// Screen pixels one unit of the laid-out board covers.
float BoardPixelsPerUnit(BoardScene& board) {
    return BoardScene::Camera().PixelsPerUnit() * board.Grid().GetTransform().LossyScale().x *
           Platform::RenderSystem::PixelScale();
}

// Every sprite renderer of the board's cells but the composed pictures, which are no art.
std::vector<const SpriteRenderer*> ArtRenderers(const GameObject& root) {
    std::vector<const SpriteRenderer*> renderers;
    for (const SpriteRenderer* renderer : root.GetComponentsInChildren<SpriteRenderer>(true)) {
        if (renderer->GetGameObject().Name() != "HexComposed") renderers.push_back(renderer);
    }
    return renderers;
}

std::set<const Platform::Texture*> ArtTextures() {
    std::set<const Platform::Texture*> textures;
    for (const Platform::Sprite* sprite : References().Art.Sprites()) textures.insert(sprite->Texture.get());
    return textures;
}

// Each part of each cell, and of the templates new cells copy, shows a picture of the current
// art, every picture of which has the art's resolution.
void ExpectEveryPartShowsTheArt(BoardScene& board) {
    const std::set<const Platform::Texture*> art = ArtTextures();
    const GameObject* roots[] = {&board.Grid().GetGameObject(), References().HexCellTemplate.Get(),
                                 References().HexBackgroundTemplate.Get(), References().HexOutlineTemplate.Get()};
    int parts = 0;
    for (const GameObject* root : roots) {
        for (const SpriteRenderer* renderer : ArtRenderers(*root)) {
            ++parts;
            ASSERT_TRUE(art.contains(renderer->Sprite.Texture.get())) << renderer->GetGameObject().Name();
        }
    }
    EXPECT_GT(parts, static_cast<int>(board.Grid().HexCells.size()) * 5);
    for (const Platform::Texture* texture : art)
        EXPECT_NEAR(texture->PixelsPerUnit(), References().Art.PixelsPerUnit, 1) << texture->Width();
}

TEST(BoardArt, AfterAHugeLevelStartsEveryPartIsDrawnForTheBoardsCellSizeLifted) {
    BoardScene board(540, 960, true);
    const float largestCell = Scenes::BoardTemplates::PixelsPerUnit();
    ASSERT_FLOAT_EQ(References().Art.PixelsPerUnit, largestCell);
    board.Start(BoardScene::Fixture("huge"));

    const float expected = std::ceil(BoardPixelsPerUnit(board) * LiftedScale);
    EXPECT_FLOAT_EQ(References().Art.PixelsPerUnit, expected);
    // The fault: the largest cell's art, shrunk several times on the Huge board.
    EXPECT_LT(expected, largestCell / 2);
    ExpectEveryPartShowsTheArt(board);
}

// Levels of the same size share the art drawn for the first of them; another size draws anew,
// and every cell of its board shows the new art.
TEST(BoardArt, AnotherBoardSizeRedrawsTheArtAndTheSameSizeKeepsIt) {
    struct Start {
        const char* fixture;
        bool redraws;
    };
    const Start starts[] = {{"huge", true}, {"huge", false}, {"large", true}, {"large", false}, {"huge", true}};
    BoardScene board(540, 960, true);
    for (const Start& start : starts) {
        SCOPED_TRACE(start.fixture);
        const Platform::TexturePtr before = References().Art.Lines[1].Texture;
        const float pixelsBefore = References().Art.PixelsPerUnit;
        board.Start(BoardScene::Fixture(start.fixture));
        board.Host().Step();
        EXPECT_EQ(References().Art.Lines[1].Texture != before, start.redraws);
        EXPECT_EQ(References().Art.PixelsPerUnit != pixelsBefore, start.redraws);
        ExpectEveryPartShowsTheArt(board);
    }
}

// At the top of its selected pulse a cell covers no more screen pixels a unit than its art has.
TEST(BoardArt, ALiftedCellIsNeverDrawnAboveOneToOne) {
    BoardScene board(540, 960, true);
    board.Start(BoardScene::Fixture("huge"));
    board.Host().Step(240);
    Game::HexCell& cell = *board.Grid().GetHexCell({0, 0});
    cell.Select();
    float largest = 0;
    for (int frame = 0; frame < 150; ++frame, board.Host().Step()) {
        largest = std::max(largest, BoardPixelsPerUnit(board) * cell.GetTransform().LocalScale().x);
    }
    EXPECT_GT(largest, BoardPixelsPerUnit(board) * 1.1f);
    EXPECT_LE(largest, References().Art.PixelsPerUnit);
}

// What is not a picture of the old art keeps its sprite: a picture of some other look, an
// empty sprite, a composed picture.
TEST(BoardArt, OnlySpritesShowingTheOldArtAreReplaced) {
    BoardScene board(540, 960, true);
    board.Start(BoardScene::Fixture("huge"));
    board.Host().Step(240);
    GameObject& grid = board.Grid().GetGameObject();
    auto foreign = std::make_shared<const Platform::Texture>(Platform::Bitmap(4, 4), 4.0f);
    grid.CreateChild("Foreign").AddComponent<SpriteRenderer>().Sprite.Texture = foreign;
    const SpriteRenderer& empty = grid.CreateChild("Empty").AddComponent<SpriteRenderer>();
    const SpriteRenderer& picture =
        *board.Grid().HexCells.front()->GetGameObject().FindChild("HexComposed")->GetComponent<SpriteRenderer>();
    const Platform::TexturePtr composed = picture.Sprite.Texture;
    ASSERT_NE(composed, nullptr);

    ASSERT_TRUE(References().FitArtTo(BoardPixelsPerUnit(board) * 2, grid));
    EXPECT_EQ(grid.FindChild("Foreign")->GetComponent<SpriteRenderer>()->Sprite.Texture, foreign);
    EXPECT_EQ(empty.Sprite.Texture, nullptr);
    EXPECT_EQ(picture.Sprite.Texture, composed);
    EXPECT_FALSE(References().FitArtTo(BoardPixelsPerUnit(board) * 2, grid));
    EXPECT_FALSE(References().FitArtTo(0, grid));
}

// A resting cell's picture covers whole output pixels one to one, and so does it on the place
// it is moved to, where it stands between two pixels differently.
TEST(BoardArt, AComposedCellLiesOnWholePixelsAlsoWhereItIsMoved) {
    BoardScene board(390, 844, true);
    board.Start(BoardScene::SolvedFixture("huge"));
    board.Host().Step(240);
    Game::HexCell& first = *board.Grid().HexCells[0];
    Game::HexCell& second = *board.Grid().HexCells[1];
    const Platform::Vector3 firstPlace = first.GetTransform().LocalPosition();
    first.GetTransform().SetLocalPosition(second.GetTransform().LocalPosition());
    second.GetTransform().SetLocalPosition(firstPlace);
    std::swap(first.HexCoords, second.HexCoords);
    board.Host().Step(2);

    // The test's window letterboxes the screen, so its output pixels are not the screen's.
    const Platform::Affine2 worldToScreen = *Platform::RenderSystem::WorldToOutput();
    for (const Game::HexCell* cell : board.Grid().HexCells) {
        const GameObject& holder = *cell->GetGameObject().FindChild("HexComposed");
        const SpriteRenderer& picture = *holder.GetComponent<SpriteRenderer>();
        ASSERT_TRUE(holder.GetComponent<Game::ComposedHexCell>()->ShowsPicture());
        const Platform::Sprite& sprite = picture.Sprite;
        const Platform::Vector2 size = sprite.Size();
        const Platform::Affine2 toScreen = worldToScreen * Platform::Affine2::LocalToWorld(holder.GetTransform());
        const Platform::Vector2 topLeft = toScreen.Apply({-sprite.Pivot.x * size.x, (1 - sprite.Pivot.y) * size.y});
        const Platform::Vector2 bottomRight = toScreen.Apply({(1 - sprite.Pivot.x) * size.x, -sprite.Pivot.y * size.y});
        SCOPED_TRACE(testing::Message() << cell->HexCoords.ToVector2().x << "," << cell->HexCoords.ToVector2().y);
        EXPECT_NEAR(topLeft.x, std::round(topLeft.x), 1e-3);
        EXPECT_NEAR(topLeft.y, std::round(topLeft.y), 1e-3);
        EXPECT_NEAR(bottomRight.x - topLeft.x, sprite.Texture->Width(), 1e-3);
        EXPECT_NEAR(bottomRight.y - topLeft.y, sprite.Texture->Height(), 1e-3);
    }
}

struct ScreenSize {
    int width;
    int height;
};

// The Huge board drawn cell by cell from its parts, and as one composed picture per cell.
Platform::Bitmap HugeBoardFrame(ScreenSize screen, bool composed) {
    BoardScene board(screen.width, screen.height, true);
    Platform::Bitmap frame;
    board.Host().Runtime().AddStageHandler(Platform::Runtime::Stage::Render,
                                           [&] { frame = board.Host().Runtime().GetWindow()->Capture(); });
    board.Grid().ComposedCellsFrom = composed ? 1 : 1000;
    board.Start(BoardScene::SolvedFixture("huge"));
    board.Host().Step(240);
    const auto* first = board.Grid().HexCells.front()->GetGameObject().FindChild("HexComposed");
    EXPECT_EQ(first && first->GetComponent<Game::ComposedHexCell>()->ShowsPicture(), composed);
    return frame;
}

int Difference(const std::uint8_t* a, const std::uint8_t* b) {
    return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
}

// The least difference between a pixel of one picture and the pixels around the same place in the
// other: the composed pictures are sampled once more, which may move an edge by a pixel.
int NearestDifference(const Platform::Bitmap& from, const Platform::Bitmap& to, int x, int y) {
    int least = Difference(from.At(x, y), to.At(x, y));
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const int nx = std::clamp(x + dx, 0, to.width - 1), ny = std::clamp(y + dy, 0, to.height - 1);
            least = std::min(least, Difference(from.At(x, y), to.At(nx, ny)));
        }
    }
    return least;
}

class BoardArtAtScreen : public testing::TestWithParam<ScreenSize> {};

// Drawn from art made for the board's size, a composed picture needs no large reduction of its
// parts, so it and the parts agree: with the largest cell's art almost a pixel in a hundred differs.
// Each screen gives the board another scale and its cells other places between two pixels; a
// picture made at a size or an offset other than the resting cell's is sampled a second time
// when shown, and differs along every edge.
TEST_P(BoardArtAtScreen, ComposedCellsShowWhatTheirPartsShowAtTheBoardsSize) {
    const Platform::Bitmap parts = HugeBoardFrame(GetParam(), false);
    const Platform::Bitmap composed = HugeBoardFrame(GetParam(), true);
    ASSERT_EQ(parts.width, composed.width);
    ASSERT_EQ(parts.height, composed.height);
    long total = 0;
    int far = 0;
    for (int y = 0; y < parts.height; ++y) {
        for (int x = 0; x < parts.width; ++x) {
            const int difference =
                std::max(NearestDifference(parts, composed, x, y), NearestDifference(composed, parts, x, y));
            total += difference;
            far += difference > 60 ? 1 : 0;
        }
    }
    const double pixels = static_cast<double>(parts.width) * parts.height;
    EXPECT_LT(total / pixels, 4.0);
    EXPECT_LT(far / pixels, 0.006);
}

INSTANTIATE_TEST_SUITE_P(Phones, BoardArtAtScreen,
                         testing::Values(ScreenSize{540, 960}, ScreenSize{390, 844}, ScreenSize{430, 932},
                                         ScreenSize{360, 800}),
                         [](const testing::TestParamInfo<ScreenSize>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
