#include "platform/render/ComposedSprite.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

#include "platform/GameObject.h"
#include "platform/Runtime.h"
#include "platform/render/RenderQueue.h"
#include "platform/render/RenderTexture.h"

namespace Platform {

namespace {
// A size or an edge that is a whole number of pixels up to rounding noise must not gain a pixel.
constexpr float PixelNoise = 1e-3f;

int PixelCount(float units, float pixelsPerUnit) {
    return static_cast<int>(std::ceil(units * pixelsPerUnit - PixelNoise));
}

// The root's frame, lowest to highest corner.
struct Area {
    Vector2 Min;
    Vector2 Max;
};

// The whole pixels that the square of `size` about the root's origin touches, taken back into
// the root's frame.
Area WholePixelsAround(Vector2 size, const Affine2& rootToPixels, const Affine2& pixelsToRoot) {
    const Vector2 half = size * 0.5f;
    Vector2 low{INFINITY, INFINITY}, high{-INFINITY, -INFINITY};
    for (const Vector2 corner : {Vector2{-half.x, -half.y}, Vector2{half.x, -half.y}, half, Vector2{-half.x, half.y}}) {
        const Vector2 pixel = rootToPixels.Apply(corner);
        low = {std::min(low.x, pixel.x), std::min(low.y, pixel.y)};
        high = {std::max(high.x, pixel.x), std::max(high.y, pixel.y)};
    }
    low = {std::floor(low.x + PixelNoise), std::floor(low.y + PixelNoise)};
    high = {std::ceil(high.x - PixelNoise), std::ceil(high.y - PixelNoise)};
    Area area{{INFINITY, INFINITY}, {-INFINITY, -INFINITY}};
    for (const Vector2 corner : {low, Vector2{high.x, low.y}, high, Vector2{low.x, high.y}}) {
        const Vector2 point = pixelsToRoot.Apply(corner);
        area.Min = {std::min(area.Min.x, point.x), std::min(area.Min.y, point.y)};
        area.Max = {std::max(area.Max.x, point.x), std::max(area.Max.y, point.y)};
    }
    return area;
}
}  // namespace

Sprite ComposedSprite::Compose(const GameObject& root, Vector2 size, float pixelsPerUnit) {
    const Vector2 centre{PixelCount(size.x, pixelsPerUnit) * 0.5f, PixelCount(size.y, pixelsPerUnit) * 0.5f};
    return Compose(root, size, Affine2::WorldToPixels(pixelsPerUnit, centre));
}

Sprite ComposedSprite::Compose(const GameObject& root, Vector2 size, const Affine2& rootToPixels) {
    const Window* window = Runtime::Exists() ? Runtime::Current().GetWindow() : nullptr;
    if (!window) throw std::logic_error("composing a sprite needs a window");
    const auto worldToRoot = Affine2::LocalToWorld(root.GetTransform()).Inverse();
    const auto pixelsToRoot = rootToPixels.Inverse();
    if (!worldToRoot || !pixelsToRoot)
        throw std::invalid_argument("cannot compose " + root.Path() + ": its scale is zero");

    const float pixelsPerUnit = std::hypot(rootToPixels.xx, rootToPixels.xy);
    const Area area = WholePixelsAround(size, rootToPixels, *pixelsToRoot);
    const Vector2 extent = area.Max - area.Min;
    const int width = static_cast<int>(std::lround(extent.x * pixelsPerUnit));
    const int height = static_cast<int>(std::lround(extent.y * pixelsPerUnit));
    RenderTexture target(window->Renderer(), width, height);
    RenderContext context{window->Renderer(), nullptr, target.Width(), target.Height(), {}};
    const Vector2 origin{-area.Min.x * pixelsPerUnit, area.Max.y * pixelsPerUnit};
    context.worldToScreen = Affine2::WorldToPixels(pixelsPerUnit, origin) * *worldToRoot;
    RenderQueue queue;
    queue.Collect(root);
    Bitmap picture = target.Render([&](SDL_Renderer*) { queue.DrawWorld(context); });
    const Vector2 pivot{origin.x / static_cast<float>(width), 1 - origin.y / static_cast<float>(height)};
    return Sprite{std::make_shared<const Texture>(std::move(picture), pixelsPerUnit), pivot};
}

}  // namespace Platform
