#include "assets/VectorCanvas.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace Assets {

using Platform::Color;
using Platform::Vector2;

namespace {

float Channel(std::uint8_t value) { return static_cast<float>(value) / 255.0f; }

std::uint8_t Byte(float value) { return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f); }

// One row's paint, with the straight colour ready for the common cases: a pixel fully covered
// by an opaque paint, and a pixel that was empty before.
struct RowPaint {
    Color premultiplied;
    std::uint8_t straight[3];

    explicit RowPaint(const Color& p) : premultiplied(p) {
        const float a = p.a > 0 ? p.a : 1.0f;
        straight[0] = Byte(p.r / a);
        straight[1] = Byte(p.g / a);
        straight[2] = Byte(p.b / a);
    }
};

// Source-over in premultiplied terms, written back as straight alpha.
void Blend(std::uint8_t* pixel, const RowPaint& paint, float coverage) {
    const float sourceAlpha = paint.premultiplied.a * coverage;
    if (sourceAlpha >= 1.0f || pixel[3] == 0) {
        std::copy(paint.straight, paint.straight + 3, pixel);
        pixel[3] = Byte(sourceAlpha);
        return;
    }
    const float keep = Channel(pixel[3]) * (1.0f - sourceAlpha);
    const float alpha = sourceAlpha + keep;
    if (alpha <= 0) return;
    const float inverse = 1.0f / alpha;
    const auto mix = [&](float source, std::uint8_t destination) {
        return (source * coverage + Channel(destination) * keep) * inverse;
    };
    pixel[0] = Byte(mix(paint.premultiplied.r, pixel[0]));
    pixel[1] = Byte(mix(paint.premultiplied.g, pixel[1]));
    pixel[2] = Byte(mix(paint.premultiplied.b, pixel[2]));
    pixel[3] = Byte(alpha);
}

}  // namespace

VectorCanvas::VectorCanvas(int width, int height) : _bitmap(std::max(width, 0), std::max(height, 0)) {}

Platform::Bitmap VectorCanvas::TakeBitmap() {
    BleedIntoTransparent();
    return std::move(_bitmap);
}

void VectorCanvas::FillPolygon(std::span<const Vector2> points, Color color) {
    FillPath(VectorPath().AddPolygon(points), color);
}

void VectorCanvas::FillPath(const VectorPath& path, Color color, FillRule rule) {
    FillPath(path, VectorPaint::Solid(color), rule);
}

void VectorCanvas::FillPath(const VectorPath& path, const VectorPaint& paint, FillRule rule) {
    VectorMask mask = NewMask();
    mask.Fill(path, rule);
    Fill(mask, paint);
}

void VectorCanvas::FillRoundedRect(VectorRect rect, float radius, Color color) {
    FillPath(VectorPath().AddRoundedRect(rect, radius), color);
}

void VectorCanvas::FillRoundedRectGradient(VectorRect rect, float radius, Color top, Color bottom) {
    FillPath(VectorPath().AddRoundedRect(rect, radius),
             VectorPaint::Vertical(top, bottom, rect.y, rect.y + rect.height));
}

void VectorCanvas::FillCircle(Vector2 center, float radius, Color color) {
    FillPath(VectorPath().AddCircle(center, radius), color);
}

void VectorCanvas::FillRing(Vector2 center, float outerRadius, float innerRadius, Color color) {
    FillPath(VectorPath().AddCircle(center, outerRadius).AddCircle(center, innerRadius).ReverseLast(), color);
}

void VectorCanvas::StrokePolyline(std::span<const Vector2> points, float width, Color color, bool closed) {
    VectorMask mask = NewMask();
    mask.Stroke(points, width, closed);
    Fill(mask, VectorPaint::Solid(color));
}

void VectorCanvas::StrokeArc(Vector2 center, float radius, float startDegrees, float sweepDegrees, float width,
                             Color color) {
    VectorMask mask = NewMask();
    mask.StrokeArc(center, radius, startDegrees, sweepDegrees, width);
    Fill(mask, VectorPaint::Solid(color));
}

void VectorCanvas::DropShadow(const VectorPath& path, Vector2 offset, float sigma, Color color) {
    VectorMask mask = NewMask();
    mask.Fill(path.Translated(offset));
    mask.Blur(sigma);
    Fill(mask, VectorPaint::Solid(color));
}

void VectorCanvas::Fill(const VectorMask& mask, const VectorPaint& paint) {
    const VectorMask::Bounds box = mask.Touched();
    for (int y = box.top; y < std::min(box.bottom, Height()); ++y) {
        const RowPaint row(paint.PremultipliedAtRow(y));
        for (int x = box.left; x < std::min(box.right, Width()); ++x) {
            const float coverage = mask.At(x, y);
            if (coverage > 0) Blend(_bitmap.At(x, y), row, coverage);
        }
    }
}

void VectorCanvas::Erase(const VectorMask& mask) {
    const VectorMask::Bounds box = mask.Touched();
    for (int y = box.top; y < std::min(box.bottom, Height()); ++y)
        for (int x = box.left; x < std::min(box.right, Width()); ++x) {
            std::uint8_t* pixel = _bitmap.At(x, y);
            pixel[3] = Byte(Channel(pixel[3]) * (1.0f - mask.At(x, y)));
        }
}

// In place, without a copy of the picture: the only pixels changed are transparent ones, and a
// transparent neighbour adds nothing to a sum whatever its colour. Most transparent pixels of a
// large faint picture lie far from any shape: the alphas of each column over the three rows
// around the current one, ORed together, find them without the weighted sum.
void VectorCanvas::BleedIntoTransparent() {
    std::vector<std::uint8_t> columnAlpha(static_cast<std::size_t>(Width()));
    for (int y = 0; y < Height(); ++y) {
        const int top = std::max(y - 1, 0), bottom = std::min(y + 1, Height() - 1);
        const std::uint8_t* above = _bitmap.At(0, top);
        const std::uint8_t* here = _bitmap.At(0, y);
        const std::uint8_t* below = _bitmap.At(0, bottom);
        for (int x = 0; x < Width(); ++x) columnAlpha[x] = above[4 * x + 3] | here[4 * x + 3] | below[4 * x + 3];
        for (int x = 0; x < Width(); ++x) {
            if (here[4 * x + 3] != 0) continue;
            const int left = std::max(x - 1, 0), right = std::min(x + 1, Width() - 1);
            if ((columnAlpha[left] | columnAlpha[x] | columnAlpha[right]) == 0) continue;
            BleedInto(x, y, top, bottom, left, right);
        }
    }
}

// The pixel takes the alpha-weighted colour of its neighbourhood.
void VectorCanvas::BleedInto(int x, int y, int top, int bottom, int left, int right) {
    float sum[3] = {0, 0, 0}, weight = 0;
    for (int ny = top; ny <= bottom; ++ny)
        for (int nx = left; nx <= right; ++nx) {
            const std::uint8_t* neighbour = _bitmap.At(nx, ny);
            const float w = neighbour[3];
            for (int c = 0; c < 3; ++c) sum[c] += w * neighbour[c];
            weight += w;
        }
    std::uint8_t* pixel = _bitmap.At(x, y);
    for (int c = 0; c < 3; ++c) pixel[c] = static_cast<std::uint8_t>(sum[c] / weight + 0.5f);
}

}  // namespace Assets
