#pragma once

#include <optional>

#include "platform/Vector2.h"

namespace Platform {

class Transform;

// A 2D affine map: x' = xx·x + yx·y + tx, y' = xy·x + yy·y + ty. Drawing uses it to take an
// object's local space through the world to the pixels of the screen or of a texture.
struct Affine2 {
    float xx = 1;  // image of the x axis
    float xy = 0;
    float yx = 0;  // image of the y axis
    float yy = 1;
    float tx = 0;  // image of the origin
    float ty = 0;

    Vector2 Apply(Vector2 p) const { return {xx * p.x + yx * p.y + tx, xy * p.x + yy * p.y + ty}; }
    // This map applied after `inner`.
    Affine2 operator*(const Affine2& inner) const;
    // None when the map flattens the plane (a zero scale).
    std::optional<Affine2> Inverse() const;

    // Local space of the transform to world space, including rotation and non-uniform scale
    // of every parent.
    static Affine2 LocalToWorld(const Transform& transform);
    // World units to pixels (y down) with `screenOfOrigin` the pixel where the world origin lands.
    static Affine2 WorldToPixels(float pixelsPerUnit, Vector2 screenOfOrigin);
};

}  // namespace Platform
