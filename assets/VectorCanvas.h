#pragma once

#include <span>

#include "assets/VectorMask.h"
#include "assets/VectorPaint.h"
#include "assets/VectorPath.h"
#include "platform/Bitmap.h"
#include "platform/Color.h"
#include "platform/Vector2.h"

namespace Assets {

// Draws anti-aliased shapes into a transparent RGBA bitmap (straight alpha), each composited
// source-over. Coordinates are pixels, y down, with pixel (x, y) covering [x, x+1) x [y, y+1).
class VectorCanvas {
public:
    VectorCanvas(int width, int height);

    int Width() const { return _bitmap.width; }
    int Height() const { return _bitmap.height; }
    const Platform::Bitmap& Pixels() const { return _bitmap; }
    // Hands the picture over, with each shape's colour carried into the fully transparent pixels
    // beside it so that filtering on the screen blends towards that colour and never towards black.
    Platform::Bitmap TakeBitmap();

    void FillPolygon(std::span<const Platform::Vector2> points, Platform::Color color);
    void FillPath(const VectorPath& path, Platform::Color color, FillRule rule = FillRule::NonZero);
    void FillPath(const VectorPath& path, const VectorPaint& paint, FillRule rule = FillRule::NonZero);
    void FillRoundedRect(VectorRect rect, float radius, Platform::Color color);
    void FillRoundedRectGradient(VectorRect rect, float radius, Platform::Color top, Platform::Color bottom);
    void FillCircle(Platform::Vector2 center, float radius, Platform::Color color);
    void FillRing(Platform::Vector2 center, float outerRadius, float innerRadius, Platform::Color color);
    void StrokePolyline(std::span<const Platform::Vector2> points, float width, Platform::Color color,
                        bool closed = false);
    void StrokeArc(Platform::Vector2 center, float radius, float startDegrees, float sweepDegrees, float width,
                   Platform::Color color);
    // The path's shadow: moved by `offset`, softened by a blur of `sigma` pixels.
    void DropShadow(const VectorPath& path, Platform::Vector2 offset, float sigma, Platform::Color color);

    VectorMask NewMask() const { return VectorMask(Width(), Height()); }
    void Fill(const VectorMask& mask, const VectorPaint& paint);
    // Removes what the mask covers (destination-out).
    void Erase(const VectorMask& mask);

private:
    void BleedIntoTransparent();
    void BleedInto(int x, int y, int top, int bottom, int left, int right);

    Platform::Bitmap _bitmap;
};

}  // namespace Assets
