#include <gtest/gtest.h>

// The event queue is SDL's: this test feeds it a real mouse event.
#include <SDL2/SDL.h>

#include <cmath>
#include <cstdlib>

#include "DrawHarness.h"
#include "platform/Input.h"

namespace {

using namespace RenderTests;
using Platform::Scene;
using Platform::Vector2;

// The game's screen is 100 x 200 pixels; the window is resized like a player would.
constexpr int ScreenWidth = 100;
constexpr int ScreenHeight = 200;

struct WindowCase {
    const char* name;
    int windowWidth;
    int windowHeight;
    float pixelScale;
    int barWidth;   // left and right
    int barHeight;  // top and bottom
};

// Texel colours that all differ from their neighbours, so any resampling shows.
Platform::TexturePtr Checkerboard(int pixels, float pixelsPerUnit) {
    Platform::Bitmap bitmap(pixels, pixels);
    for (int y = 0; y < pixels; ++y)
        for (int x = 0; x < pixels; ++x) {
            auto* p = bitmap.At(x, y);
            p[0] = static_cast<std::uint8_t>(x * 5);
            p[1] = static_cast<std::uint8_t>(y * 5);
            p[2] = (x + y) % 2 ? 255 : 0;
            p[3] = 255;
        }
    return std::make_shared<const Platform::Texture>(std::move(bitmap), pixelsPerUnit);
}

class WindowScaling : public testing::TestWithParam<WindowCase> {
protected:
    // The on-screen variant runs where a display is (xvfb-run); it draws with the GPU renderer.
    bool Headless() const { return !std::getenv("QUILLORA_RENDER_TEST_DISPLAY"); }

    // A 32-screen-pixel checkerboard at the origin, made at 32 · PixelScale texels.
    const Platform::Bitmap& DrawScaled(DrawHarness& harness) {
        const WindowCase c = GetParam();
        harness.Build([](Scene&) {});
        harness.Runtime().GetWindow()->SetSize(c.windowWidth, c.windowHeight);
        harness.Frame();
        const float scale = Platform::RenderSystem::PixelScale();
        auto& board = harness.Runtime().Scenes().Loaded().front()->CreateObject("Board");
        board.AddComponent<Platform::SpriteRenderer>().Sprite.Texture =
            Checkerboard(static_cast<int>(32 * scale), 100 * scale);
        return harness.Frame();
    }
};

TEST_P(WindowScaling, LetterboxesTheScreenAndDrawsPicturesMadeAtPixelScaleSharp) {
    const WindowCase c = GetParam();
    DrawHarness harness(ScreenWidth, ScreenHeight, 100, Headless());
    const Platform::Bitmap& frame = DrawScaled(harness);
    ASSERT_EQ(frame.width, c.windowWidth);
    ASSERT_EQ(frame.height, c.windowHeight);
    EXPECT_FLOAT_EQ(Platform::RenderSystem::PixelScale(), c.pixelScale);
    EXPECT_EQ(PixelAt(frame, c.barWidth + 2, c.barHeight + 2), Blue);
    if (c.barWidth > 0) {
        EXPECT_EQ(PixelAt(frame, c.barWidth - 2, c.windowHeight / 2), Black);
    }
    if (c.barHeight > 0) {
        EXPECT_EQ(PixelAt(frame, c.windowWidth / 2, c.barHeight - 2), Black);
    }

    // The board covers screen pixels 34..65 x 84..115: every output pixel there is one texel.
    const auto& texels = Platform::Camera::Main()
                             ->GetGameObject()
                             .GetScene()
                             ->Find("Board")
                             ->GetComponent<Platform::SpriteRenderer>()
                             ->Sprite.Texture->Pixels();
    const int left = c.barWidth + static_cast<int>(34 * c.pixelScale);
    const int top = c.barHeight + static_cast<int>(84 * c.pixelScale);
    int blurred = 0;
    for (int y = 0; y < texels.height; ++y)
        for (int x = 0; x < texels.width; ++x) blurred += PixelAt(frame, left + x, top + y) != PixelAt(texels, x, y);
    EXPECT_EQ(blurred, 0);
}

TEST_P(WindowScaling, MapsWindowPointsToScreenPixels) {
    const WindowCase c = GetParam();
    DrawHarness harness(ScreenWidth, ScreenHeight, 100, Headless());
    harness.Build([](Scene&) {});
    Platform::Window& window = *harness.Runtime().GetWindow();
    window.SetSize(c.windowWidth, c.windowHeight);
    harness.Frame();
    for (Vector2 screen : {Vector2(0, 0), Vector2(30, 170), Vector2(100, 200)}) {
        const Vector2 windowPoint{c.barWidth + screen.x * c.pixelScale, c.barHeight + screen.y * c.pixelScale};
        const Vector2 mapped = window.WindowToScreen(windowPoint);
        EXPECT_NEAR(mapped.x, screen.x, 1e-3f);
        EXPECT_NEAR(mapped.y, screen.y, 1e-3f);
    }

    // A real mouse press goes through SDL's queue and the runtime to the pointer, mapped once.
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.windowID = SDL_GetWindowID(window.Handle());
    press.button.button = SDL_BUTTON_LEFT;
    press.button.state = SDL_PRESSED;
    press.button.x = static_cast<int>(c.barWidth + 30 * c.pixelScale);
    press.button.y = static_cast<int>(c.barHeight + 170 * c.pixelScale);
    ASSERT_EQ(SDL_PushEvent(&press), 1);
    harness.Frame();
    EXPECT_TRUE(Platform::Input::PointerDown());
    EXPECT_NEAR(Platform::Input::PointerPosition().x, 30, 1e-3f);
    EXPECT_NEAR(Platform::Input::PointerPosition().y, 170, 1e-3f);
}

// A sprite whose texels are output pixels, its corner put on a whole output pixel that may lie
// between two screen pixels, is drawn texel for texel at every output scale and every place: the
// software renderer cuts an upright sprite's corner and size down to whole output pixels, so a
// rounding error short of them moved it by one or shrank it by one and sampled it anew.
TEST(WholeOutputPixels, ASpriteCornerOnAWholeOutputPixelIsDrawnTexelForTexel) {
    for (const float scale : {1.0f, 1.3f, 1.5f, 2.0f, 2.5f}) {
        SCOPED_TRACE(scale);
        DrawHarness harness(ScreenWidth, ScreenHeight, 100);
        harness.Build([](Scene&) {});
        harness.Runtime().GetWindow()->SetSize(static_cast<int>(std::lround(ScreenWidth * scale)),
                                               static_cast<int>(std::lround(ScreenHeight * scale)));
        harness.Frame();
        ASSERT_FLOAT_EQ(Platform::RenderSystem::PixelScale(), scale);
        auto& picture = harness.Runtime().Scenes().Loaded().front()->CreateObject("Picture");
        auto& sprite = picture.AddComponent<Platform::SpriteRenderer>();
        sprite.Sprite = {Checkerboard(24, 100 * scale), {0, 1}};
        const Platform::Bitmap& texels = sprite.Sprite.Texture->Pixels();
        int blurred = 0;
        for (int offset = 0; offset < 40; ++offset) {
            const int left = 20 + offset, top = 30 + 2 * offset;
            picture.GetTransform().SetLocalPosition(
                {(left / scale - ScreenWidth / 2.0f) / 100, (ScreenHeight / 2.0f - top / scale) / 100, 0});
            const Platform::Bitmap& frame = harness.Frame();
            for (int y = 0; y < texels.height; ++y)
                for (int x = 0; x < texels.width; ++x)
                    blurred += PixelAt(frame, left + x, top + y) != PixelAt(texels, x, y);
        }
        EXPECT_EQ(blurred, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowScaling,
                         testing::Values(WindowCase{"GameSize", 100, 200, 1, 0, 0},
                                         WindowCase{"Double", 200, 400, 2, 0, 0},
                                         WindowCase{"OneAndAHalf", 150, 300, 1.5f, 0, 0},
                                         WindowCase{"Wide", 300, 400, 2, 50, 0},
                                         WindowCase{"Tall", 150, 400, 1.5f, 0, 50}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
