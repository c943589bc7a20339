#include "platform/render/MeshRenderer.h"

#include "platform/Transform.h"
#include "platform/render/TriangleBatch.h"

namespace Platform {

float MeshRenderer::SortDepth() const { return GetTransform().Position().z; }

void MeshRenderer::DrawWorld(const RenderContext& context) {
    const Platform::Color tint = Color.WithAlpha(Color.a * _alpha);
    if (Mesh.Vertices.size() < 3 || tint.a <= 0) return;
    SDL_Texture* texture = Texture ? Texture->Get(context.renderer) : nullptr;
    if (Texture && !texture) return;

    const size_t count = Mesh.Vertices.size();
    const bool vertexColors = Mesh.Colors.size() == count;
    const bool uvs = Mesh.Uvs.size() == count;
    const Affine2 toScreen = context.worldToScreen * Affine2::LocalToWorld(GetTransform());
    TriangleBatch& batch = TriangleBatch::Shared();
    batch.Clear();
    for (size_t i = 0; i < count; ++i)
        batch.AddVertex(toScreen.Apply(Mesh.Vertices[i].XY()), vertexColors ? tint * Mesh.Colors[i] : tint,
                        uvs ? Mesh.Uvs[i] : Vector2{});
    AddTriangles();
    batch.Draw(context.renderer, texture);
}

// A mesh with an index out of range draws nothing rather than garbage.
void MeshRenderer::AddTriangles() const {
    TriangleBatch& batch = TriangleBatch::Shared();
    const int count = static_cast<int>(Mesh.Vertices.size());
    if (Mesh.Triangles.empty()) {
        for (int i = 1; i + 1 < count; ++i) batch.AddTriangle(0, i, i + 1);
        return;
    }
    for (int index : Mesh.Triangles)
        if (index < 0 || index >= count) return;
    for (size_t i = 0; i + 2 < Mesh.Triangles.size(); i += 3)
        batch.AddTriangle(Mesh.Triangles[i], Mesh.Triangles[i + 1], Mesh.Triangles[i + 2]);
}

}  // namespace Platform
