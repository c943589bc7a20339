// The Game header keeps to one row with the undo button and the swap count in it: nothing in it
// overlaps, the longest texts fit their places on the narrowest phone, and the board keeps the
// room the board's fit leaves it. The perfect mark of the finish overlay stays on the
// banner, off the board.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "board/HexGridContainer.h"
#include "hex/GridContainerLayout.h"
#include "levels/LevelPacks.h"
#include "platform/Screen.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Font.h"
#include "tests/extras/ExtrasScene.h"

namespace ExtrasTests {
namespace {

using Platform::ScreenRect;

struct Phone {
    const char* name;
    int width;
    int height;
    std::optional<ScreenRect> safeArea;
};

void PrintTo(const Phone& phone, std::ostream* out) { *out << phone.name; }

bool Overlap(const ScreenRect& a, const ScreenRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

bool Inside(const ScreenRect& inner, const ScreenRect& outer) {
    constexpr float slack = 0.5f;
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack &&
           inner.x + inner.width <= outer.x + outer.width + slack &&
           inner.y + inner.height <= outer.y + outer.height + slack;
}

std::string Describe(const ScreenRect& r) {
    return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.width) + " x " +
           std::to_string(r.height) + ")";
}

class GameScreenLayout : public ExtrasScene, public testing::TestWithParam<Phone> {
public:
    GameScreenLayout() {
        Platform::Screen::Set(GetParam().width, GetParam().height, 160);
        Platform::Screen::SetSafeArea(GetParam().safeArea);
    }
    ~GameScreenLayout() override {
        Platform::Screen::SetSafeArea(std::nullopt);
        Platform::Screen::Set(540, 960, 160);
    }

    ScreenRect RectOf(const std::string& name) {
        return Object(name).GetComponent<Platform::RectTransform>()->GetScreenRect();
    }
    // Where a label's text would stand with `text` in it: one line of the label's font, centred
    // in its rectangle, as wide as the font draws it.
    ScreenRect TextBox(const std::string& name, const std::string& text) {
        const auto& label = Get<Platform::Text>(name);
        const float factor = Get<Platform::Canvas>("Canvas").ScaleFactor() * Platform::RenderSystem::PixelScale();
        const auto font = Platform::Font::Get(label.Bold, int(std::lround(label.FontSize * factor)));
        if (!font) {
            ADD_FAILURE() << "no font";
            return {};
        }
        const ScreenRect rect = RectOf(name);
        const float width = font->Measure(text) / Platform::RenderSystem::PixelScale();
        const float height = float(font->LineSkip()) / Platform::RenderSystem::PixelScale();
        return {rect.x + (rect.width - width) / 2, rect.y + (rect.height - height) / 2, width, height};
    }
    void ExpectFits(const std::string& name, const std::string& text) {
        EXPECT_TRUE(Inside(TextBox(name, text), RectOf(name))) << '"' << text << "\" " << Describe(TextBox(name, text))
                                                               << " outside " << name << ' ' << Describe(RectOf(name));
    }
    // The longest name a level of the catalog is shown with.
    static std::string LongestLevelName() {
        std::string longest;
        for (const auto& pack : Engine::LevelPack::LevelPacks::GetLevelPacks()) {
            const std::string name = pack.Name + " " + std::to_string(pack.Levels);
            if (name.size() > longest.size()) longest = name;
        }
        return longest;
    }
    // The square a hex cell stands in on screen: half a unit to its side corners, 0.433 up and down.
    ScreenRect CellBounds(const Game::HexCell& cell) {
        const auto& camera = *Platform::Camera::Main();
        const float unit =
            camera.PixelsPerUnit() * Get<Game::HexGridContainer>("HexGridContainer").GetTransform().LocalScale().x;
        const Platform::Vector2 centre = camera.WorldToScreenPoint(cell.GetTransform().Position());
        return {centre.x - 0.5f * unit, centre.y - 0.4330127f * unit, unit, 0.8660254f * unit};
    }
    void SolveInPar(int level) {
        for (const Swap& swap : Solving(ParPack, level)) SwapAndSettle(swap);
        // The banner has popped in and come to rest.
        host.Step(60);
    }
};

// What a player reads and presses, each in a place of its own inside the header.
TEST_P(GameScreenLayout, TheHeaderRowHoldsEverythingWithoutOverlap) {
    OpenLevel(ParPack, 1);
    const ScreenRect header = RectOf("Header");
    ExpectFits("LevelLabel", LongestLevelName());
    ExpectFits("SwapCount", "Swaps 999 / Par 999");
    for (const char* button : {"UndoButton", "MenuButton"}) {
        ExpectFits(std::string(button) + "/Label", button == std::string("UndoButton") ? "Undo" : "Menu");
        EXPECT_FALSE(Overlap(RectOf(std::string(button) + "/Label"), RectOf(std::string(button) + "/Icon"))) << button;
    }
    const std::vector<std::string> parts{"HintButton", "LevelLabel", "SwapCount", "UndoButton", "MenuButton"};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        EXPECT_TRUE(Inside(RectOf(parts[i]), header)) << parts[i] << ' ' << Describe(RectOf(parts[i]));
        for (std::size_t j = i + 1; j < parts.size(); ++j)
            EXPECT_FALSE(Overlap(RectOf(parts[i]), RectOf(parts[j]))) << parts[i] << " and " << parts[j];
    }
    // The name reads over its count.
    EXPECT_LT(RectOf("LevelLabel").y, RectOf("SwapCount").y);
    // The texts the player sees are the level's own name and the count, apart.
    EXPECT_EQ(Get<Platform::Text>("LevelLabel").GetText(), "Medium 1");
    EXPECT_EQ(Get<Platform::Text>("SwapCount").GetText(), "Swaps 0 / Par 2");
}

// The board's fit keeps the header's band free by its own reckoning of the header's height, and
// the level generator sizes its boards by that fit: the header on screen must be just that tall.
TEST_P(GameScreenLayout, TheHeaderLeavesTheBoardItsRoom) {
    OpenLevel(ParPack, 1);
    const ScreenRect header = RectOf("Header");
    const float width = static_cast<float>(GetParam().width), height = static_cast<float>(GetParam().height);
    EXPECT_NEAR(header.height, Game::GridContainerLayout::HeaderPixels(width, height), 0.5f);
    const float top = GetParam().safeArea ? GetParam().safeArea->y : 0;
    EXPECT_NEAR(header.y, top, 0.5f);
}

// The star and its word sit on the banner; the cells below stay in view.
TEST_P(GameScreenLayout, ThePerfectMarkStaysOnTheBanner) {
    OpenLevel(ParPack, 1);
    SolveInPar(1);
    ASSERT_TRUE(OverlayShowsPerfect());
    const ScreenRect banner = RectOf("FinishedLayer/Banner");
    const ScreenRect mark = RectOf("FinishedLayer/Banner/Perfect");
    EXPECT_TRUE(Inside(mark, banner)) << Describe(mark) << " outside " << Describe(banner);
    EXPECT_TRUE(Inside(RectOf("FinishedLayer/Banner/Perfect/Ribbon"), banner));
    ExpectFits("FinishedLayer/Banner/Perfect/Ribbon/Label", "Perfect!");
    const ScreenRect title = TextBox("FinishedLayer/Banner/Title", "Solved!");
    EXPECT_FALSE(Overlap(title, mark));
    ExpectFits("FinishedLayer/Banner/Title", "Solved!");
    for (const std::string result : {"Time", "Best"}) {
        const std::string name = "FinishedLayer/Banner/" + result;
        const std::string longest = result + " 59:59";
        ExpectFits(name, longest);
        EXPECT_FALSE(Overlap(TextBox(name, longest), mark)) << result;
        EXPECT_FALSE(Overlap(TextBox(name, longest), title)) << result;
    }
    for (const Game::HexCell* cell : Grid().HexCells)
        EXPECT_FALSE(Overlap(CellBounds(*cell), mark)) << "cell " << cell->HexCoords.x << ", " << cell->HexCoords.y;
}

INSTANTIATE_TEST_SUITE_P(Phones, GameScreenLayout,
                         testing::Values(Phone{"Small", 540, 960, std::nullopt},
                                         Phone{"Reference", 1080, 1920, std::nullopt},
                                         Phone{"Tall", 1080, 2340, std::nullopt},
                                         Phone{"TallWithANotch", 1080, 2340, ScreenRect{0, 110, 1080, 2180}}),
                         [](const testing::TestParamInfo<Phone>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ExtrasTests
