#include "platform/render/SpriteRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/Transform.h"
#include "platform/render/TriangleBatch.h"

namespace Platform {

namespace {

constexpr float PixelNoise = 1e-3f;

// The software renderer copies an upright sprite to whole output pixels: it scales its corner
// and its size by the output scale and cuts both down. A corner a rounding error short of a
// pixel would move the sprite by one, and a size a hair short would shrink it by one and sample
// it anew. So a corner within noise of a whole output pixel is put on it, a hair past rather
// than short, and a size within noise of whole pixels is kept whole by its far side.
float OnWholePixel(float coordinate, float outputScale) {
    const float whole = std::round(coordinate * outputScale);
    if (std::abs(coordinate * outputScale - whole) >= PixelNoise) return coordinate;
    float onPixel = whole / outputScale;
    while (onPixel * outputScale < whole) onPixel = std::nextafter(onPixel, INFINITY);
    return onPixel;
}

using Corners = std::array<Vector2, 4>;

void KeepWholeSize(Corners& corners, float Vector2::*axis, float outputScale) {
    const auto [lowest, highest] =
        std::minmax_element(corners.begin(), corners.end(), [axis](Vector2 a, Vector2 b) { return a.*axis < b.*axis; });
    const float low = (*lowest).*axis, high = (*highest).*axis;
    const float pixels = std::round((high - low) * outputScale);
    if (std::abs((high - low) * outputScale - pixels) >= PixelNoise) return;
    float far = high;
    while ((far - low) * outputScale < pixels) far = std::nextafter(far, INFINITY);
    for (Vector2& corner : corners) {
        if (corner.*axis == high) corner.*axis = far;
    }
}

Corners OnWholePixels(Corners corners, SDL_Renderer* renderer) {
    Vector2 scale{1, 1};
    SDL_RenderGetScale(renderer, &scale.x, &scale.y);
    for (Vector2& corner : corners) corner = {OnWholePixel(corner.x, scale.x), OnWholePixel(corner.y, scale.y)};
    KeepWholeSize(corners, &Vector2::x, scale.x);
    KeepWholeSize(corners, &Vector2::y, scale.y);
    return corners;
}

}  // namespace

float SpriteRenderer::SortDepth() const { return GetTransform().Position().z; }

void SpriteRenderer::DrawWorld(const RenderContext& context) {
    const Platform::Color tint = Color.WithAlpha(Color.a * _alpha);
    if (!Sprite.Texture || tint.a <= 0) return;
    SDL_Texture* texture = Sprite.Texture->Get(context.renderer);
    if (!texture) return;

    const Vector2 size = Sprite.Size();
    const float left = -Sprite.Pivot.x * size.x, right = left + size.x;
    const float bottom = -Sprite.Pivot.y * size.y, top = bottom + size.y;
    const Affine2 toScreen = context.worldToScreen * Affine2::LocalToWorld(GetTransform());
    const Corners corners = OnWholePixels({toScreen.Apply({left, top}), toScreen.Apply({right, top}),
                                           toScreen.Apply({right, bottom}), toScreen.Apply({left, bottom})},
                                          context.renderer);

    TriangleBatch& batch = TriangleBatch::Shared();
    batch.Clear();
    const int topLeft = batch.AddVertex(corners[0], tint, {0, 0});
    const int topRight = batch.AddVertex(corners[1], tint, {1, 0});
    const int bottomRight = batch.AddVertex(corners[2], tint, {1, 1});
    const int bottomLeft = batch.AddVertex(corners[3], tint, {0, 1});
    batch.AddTriangle(topLeft, topRight, bottomRight);
    batch.AddTriangle(topLeft, bottomRight, bottomLeft);
    batch.Draw(context.renderer, texture);
}

}  // namespace Platform
