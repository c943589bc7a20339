#pragma once

// Internal to the drawing code of the platform: the only render header that includes SDL.
#include <SDL.h>

#include <vector>

#include "platform/Color.h"
#include "platform/Vector2.h"

namespace Platform {

// Coloured, optionally textured triangles in screen pixels, handed to SDL_RenderGeometry in one call.
class TriangleBatch {
public:
    void Clear();
    // Returns the index of the vertex for AddTriangle. `uv` is in texture space, (0, 0) top-left.
    int AddVertex(Vector2 screen, Color color, Vector2 uv = {});
    void AddTriangle(int a, int b, int c);
    bool Empty() const { return _indices.empty(); }
    void Draw(SDL_Renderer* renderer, SDL_Texture* texture) const;

    // The batch drawing components share: drawing happens on the main thread, one renderer at a time.
    static TriangleBatch& Shared();

private:
    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;
};

}  // namespace Platform
