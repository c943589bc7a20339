#pragma once

#include <string>
#include <vector>

#include "platform/Color.h"
#include "platform/Vector2.h"
#include "platform/Vector3.h"

namespace Platform {

// Triangles in an object's local space.
struct Mesh {
    std::string Name;
    std::vector<Vector3> Vertices;
    // Empty, or one colour per vertex (multiplied with the renderer's colour).
    std::vector<Color> Colors;
    // Empty, or one texture coordinate per vertex: (0, 0) is the texture's top-left corner.
    std::vector<Vector2> Uvs;
    // Vertex index triples; empty means the vertices form a fan around vertex 0.
    std::vector<int> Triangles;
};

}  // namespace Platform
