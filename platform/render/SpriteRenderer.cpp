#include "platform/render/SpriteRenderer.h"

#include <SDL.h>

#include <cmath>

#include "platform/Transform.h"
#include "platform/render/TriangleBatch.h"

namespace Platform {

namespace {

constexpr float PixelNoise = 1e-3f;

// The software renderer copies an upright sprite to whole output pixels, cutting its corner
// and its size down: a corner a rounding error short of a pixel would move the sprite by one,
// and a size a hair short would shrink it by one and sample it anew. So a corner within noise
// of a whole output pixel is put on it.
float OnWholePixel(float coordinate, float outputScale) {
    const float output = coordinate * outputScale;
    const float whole = std::round(output);
    return std::abs(output - whole) < PixelNoise ? whole / outputScale : coordinate;
}

Vector2 OnWholePixel(Vector2 point, Vector2 outputScale) {
    return {OnWholePixel(point.x, outputScale.x), OnWholePixel(point.y, outputScale.y)};
}

Vector2 OutputScale(SDL_Renderer* renderer) {
    Vector2 scale{1, 1};
    SDL_RenderGetScale(renderer, &scale.x, &scale.y);
    return scale;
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
    const Vector2 outputScale = OutputScale(context.renderer);
    const auto corner = [&](Vector2 local) { return OnWholePixel(toScreen.Apply(local), outputScale); };

    TriangleBatch& batch = TriangleBatch::Shared();
    batch.Clear();
    const int topLeft = batch.AddVertex(corner({left, top}), tint, {0, 0});
    const int topRight = batch.AddVertex(corner({right, top}), tint, {1, 0});
    const int bottomRight = batch.AddVertex(corner({right, bottom}), tint, {1, 1});
    const int bottomLeft = batch.AddVertex(corner({left, bottom}), tint, {0, 1});
    batch.AddTriangle(topLeft, topRight, bottomRight);
    batch.AddTriangle(topLeft, bottomRight, bottomLeft);
    batch.Draw(context.renderer, texture);
}

}  // namespace Platform
