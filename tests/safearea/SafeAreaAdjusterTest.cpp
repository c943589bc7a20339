#include <gtest/gtest.h>

#include "platform/Bitmap.h"
#include "platform/Window.h"
#include "platform/ui/Image.h"
#include "tests/safearea/SafeAreaScene.h"

namespace SafeAreaTest {
namespace {

constexpr float Tolerance = 1e-5f;

struct AdjustCase {
    const char* name;
    Phone phone;
    Anchors before;
    Anchors after;
};

void PrintTo(const AdjustCase& c, std::ostream* out) { *out << c.name; }

class SafeAreaAdjusterTest : public ::testing::TestWithParam<AdjustCase> {};

TEST_P(SafeAreaAdjusterTest, AnchorsAreCutBackToTheSafeAreaOnly) {
    const AdjustCase& c = GetParam();
    SafeAreaScene scene(c.phone);
    Platform::RectTransform* panel = nullptr;
    scene.LoadScreen([&](Platform::GameObject& canvas) { panel = &Panel(canvas, "Panel", c.before); });
    EXPECT_NEAR(panel->AnchorMin.x, c.after.min.x, Tolerance);
    EXPECT_NEAR(panel->AnchorMin.y, c.after.min.y, Tolerance);
    EXPECT_NEAR(panel->AnchorMax.x, c.after.max.x, Tolerance);
    EXPECT_NEAR(panel->AnchorMax.y, c.after.max.y, Tolerance);
}

// Two screens: a tall phone with a notch (safe y 63..2268 of 2340 from the bottom) and a small
// landscape screen with a cut-out on the left and a bar at the bottom (safe x 60..960 of 1000,
// y 50..500 of 500).
const Phone Tall{1080, 2340, Platform::ScreenRect{0, 72, 1080, 2205}};
const Phone Wide{1000, 500, Platform::ScreenRect{60, 0, 900, 450}};

INSTANTIATE_TEST_SUITE_P(
    TwoScreens, SafeAreaAdjusterTest,
    ::testing::Values(
        AdjustCase{"TallFullScreen", Tall, {{0, 0}, {1, 1}}, {{0, 63.0f / 2340}, {1, 2268.0f / 2340}}},
        AdjustCase{"TallUpperPanel", Tall, {{0.1f, 0.5f}, {0.9f, 1}}, {{0.1f, 0.5f}, {0.9f, 2268.0f / 2340}}},
        AdjustCase{"TallInside", Tall, {{0.2f, 0.3f}, {0.8f, 0.7f}}, {{0.2f, 0.3f}, {0.8f, 0.7f}}},
        AdjustCase{"TallCentred", Tall, {{0.5f, 0.5f}, {0.5f, 0.5f}}, {{0.5f, 0.5f}, {0.5f, 0.5f}}},
        AdjustCase{"WideFullScreen", Wide, {{0, 0}, {1, 1}}, {{0.06f, 0.1f}, {0.96f, 1}}},
        AdjustCase{"WideLeftColumn", Wide, {{0, 0.2f}, {0.3f, 0.8f}}, {{0.06f, 0.2f}, {0.3f, 0.8f}}},
        AdjustCase{"WideBottomBar", Wide, {{0, 0}, {1, 0.15f}}, {{0.06f, 0.1f}, {0.96f, 0.15f}}},
        // Pinned to an edge that lies in a margin: moved inside whole, its height kept.
        AdjustCase{"TallHeaderPinnedToTheTop", Tall, {{0, 1}, {1, 1}}, {{0, 2268.0f / 2340}, {1, 2268.0f / 2340}}},
        AdjustCase{"WideButtonPinnedToTheBottom", Wide, {{0.5f, 0}, {0.5f, 0}}, {{0.5f, 0.1f}, {0.5f, 0.1f}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SafeAreaAdjusterTest, APanelWithoutTheEngineSceneKeepsItsAnchors) {
    Platform::Screen::Set(1080, 2340, 160);
    Platform::Screen::SetSafeArea(Platform::ScreenRect{0, 72, 1080, 2205});
    Platform::Runtime runtime({.window = false, .fixedDt = true});
    runtime.Scenes().Register("Screen", [](Platform::Scene& scene) {
        Platform::GameObject& canvas = scene.CreateObject("Canvas");
        canvas.AddComponent<Platform::Canvas>();
        Panel(canvas, "Panel", {{0, 0}, {1, 1}});
    });
    runtime.Scenes().Load("Screen");
    const auto* panel = Platform::GameObject::Find("Panel")->GetComponent<Platform::RectTransform>();
    EXPECT_EQ(panel->AnchorMin, Vector2(0, 0));
    EXPECT_EQ(panel->AnchorMax, Vector2(1, 1));
    Platform::Screen::SetSafeArea(std::nullopt);
    Platform::Screen::Set(540, 960, 160);
}

// Drawn on a notched phone shape: a full-screen root with an adjuster and a header bar at its
// top leave the rows under the notch and the home bar to the background.
TEST(SafeAreaAdjusterTest, NothingOfTheInterfaceIsDrawnUnderTheNotch) {
    constexpr int Width = 360, Height = 780, NotchRows = 44, HomeBarRows = 34;
    const Phone phone{Width, Height, Platform::ScreenRect{0, NotchRows, Width, Height - NotchRows - HomeBarRows}};
    SafeAreaScene scene(phone, {}, true);
    Platform::Bitmap frame;
    scene.Runtime().AddStageHandler(Platform::Runtime::Stage::Render,
                                    [&] { frame = scene.Runtime().GetWindow()->Capture(); });
    scene.LoadScreen([](Platform::GameObject& canvas) {
        Platform::RectTransform& root = Panel(canvas, "Root", {{0, 0}, {1, 1}});
        root.GetGameObject().AddComponent<Platform::Image>().Color = Platform::Color::FromRgb(0x3366AA);
        Platform::RectTransform& header = Panel(root.GetGameObject(), "Header", {{0, 1}, {1, 1}}, false);
        header.Pivot = {0.5f, 1};
        header.SizeDelta = {0, 150};
        header.GetGameObject().AddComponent<Platform::Image>().Color = Platform::Color::White();
    });
    scene.Step();
    ASSERT_EQ(frame.width, Width);
    ASSERT_EQ(frame.height, Height);
    const auto isBlack = [&](int x, int y) {
        const std::uint8_t* p = frame.At(x, y);
        return p[0] == 0 && p[1] == 0 && p[2] == 0;
    };
    const auto isWhite = [&](int x, int y) {
        const std::uint8_t* p = frame.At(x, y);
        return p[0] == 255 && p[1] == 255 && p[2] == 255;
    };
    for (int x = 0; x < Width; x += 7) {
        for (int y = 0; y < NotchRows; ++y) ASSERT_TRUE(isBlack(x, y)) << x << ", " << y;
        for (int y = Height - HomeBarRows; y < Height; ++y) ASSERT_TRUE(isBlack(x, y)) << x << ", " << y;
        // The header now starts right below the notch.
        EXPECT_TRUE(isWhite(x, NotchRows)) << x;
        EXPECT_FALSE(isBlack(x, Height - HomeBarRows - 1)) << x;
    }
}

}  // namespace
}  // namespace SafeAreaTest
