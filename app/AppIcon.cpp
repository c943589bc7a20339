#include "app/AppIcon.h"

#include <algorithm>
#include <cmath>

#include "assets/VectorCanvas.h"
#include "scenes/Palette.h"
#include "scenes/TitleEmblem.h"

namespace App {

namespace {
// Shares of the picture's side (tile) and of the tile's side (corner, emblem).
struct Layout {
    float tile;
    float corner;
    float emblem;
};
// Desktops expect a little room around the shape.
constexpr Layout desktop{0.92f, 0.22f, 0.86f};
// The emblem's square inscribed in the safe circle, less a little for its shadow's edge.
constexpr Layout maskable{1, 0, AppIcon::MaskableSafeShare * 0.7f};

// `top` over `bottom`, both with straight alpha.
void Over(Platform::Bitmap& bottom, const Platform::Bitmap& top, int left, int upper) {
    for (int y = 0; y < top.height; ++y)
        for (int x = 0; x < top.width; ++x) {
            const int bx = x + left, by = y + upper;
            if (bx < 0 || by < 0 || bx >= bottom.width || by >= bottom.height) continue;
            const std::uint8_t* source = top.At(x, y);
            std::uint8_t* target = bottom.At(bx, by);
            const float sa = source[3] / 255.0f, da = target[3] / 255.0f;
            const float a = sa + da * (1 - sa);
            if (a <= 0) continue;
            for (int c = 0; c < 3; ++c) {
                const float blended = (source[c] * sa + target[c] * da * (1 - sa)) / a;
                target[c] = std::uint8_t(std::lround(std::clamp(blended, 0.0f, 255.0f)));
            }
            target[3] = std::uint8_t(std::lround(a * 255));
        }
}

Platform::Bitmap DrawIn(int pixels, Layout layout) {
    const float side = float(pixels) * layout.tile;
    const float margin = (float(pixels) - side) / 2;
    Assets::VectorCanvas canvas(pixels, pixels);
    canvas.FillRoundedRectGradient({margin, margin, side, side}, side * layout.corner, Scenes::Palette::Background,
                                   Scenes::Palette::BackgroundDeep);
    Platform::Bitmap icon = canvas.TakeBitmap();

    const auto emblem = Scenes::TitleEmblem::Picture(side * layout.emblem, 1);
    Over(icon, emblem->Pixels(), (pixels - emblem->Width()) / 2, (pixels - emblem->Height()) / 2);
    return icon;
}
}  // namespace

Platform::Bitmap AppIcon::Draw(int pixels) { return DrawIn(pixels, desktop); }

Platform::Bitmap AppIcon::DrawMaskable(int pixels) { return DrawIn(pixels, maskable); }

}  // namespace App
