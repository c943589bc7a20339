#pragma once

#include "platform/AlphaTarget.h"
#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Texture.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderPass.h"

namespace Platform {

// Draws a mesh at its object's transform, in Color (times the per-vertex colours), with an
// optional texture; depth is the world z of the object.
class MeshRenderer : public Component, public WorldRenderer, public AlphaTarget {
public:
    Platform::Mesh Mesh;
    Platform::Color Color = Platform::Color::White();
    TexturePtr Texture;

    float SortDepth() const override;
    void DrawWorld(const RenderContext& context) override;
    float Alpha() const override { return _alpha; }
    void SetAlpha(float alpha) override { _alpha = alpha; }

private:
    void AddTriangles() const;

    float _alpha = 1;
};

}  // namespace Platform
