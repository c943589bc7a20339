#include "platform/render/SpriteRenderer.h"

#include "platform/Transform.h"
#include "platform/render/TriangleBatch.h"

namespace Platform {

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

    TriangleBatch& batch = TriangleBatch::Shared();
    batch.Clear();
    const int topLeft = batch.AddVertex(toScreen.Apply({left, top}), tint, {0, 0});
    const int topRight = batch.AddVertex(toScreen.Apply({right, top}), tint, {1, 0});
    const int bottomRight = batch.AddVertex(toScreen.Apply({right, bottom}), tint, {1, 1});
    const int bottomLeft = batch.AddVertex(toScreen.Apply({left, bottom}), tint, {0, 1});
    batch.AddTriangle(topLeft, topRight, bottomRight);
    batch.AddTriangle(topLeft, bottomRight, bottomLeft);
    batch.Draw(context.renderer, texture);
}

}  // namespace Platform
