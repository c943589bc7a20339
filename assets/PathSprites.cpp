#include "assets/PathSprites.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "assets/PathSpriteGeometry.h"
#include "assets/VectorCanvas.h"

namespace Assets {

using Platform::Color;
using Platform::TexturePtr;
using Platform::Vector2;

namespace {

constexpr float ShadowSize = 1.5f;
constexpr float TileCornerRadius = 0.05f;
constexpr Vector2 ShadowOffset{0.04f, -0.08f};
constexpr float ShadowSoftness = 0.05f;

// World units (y up, origin at the picture's centre) to the pixels of a square picture.
class UnitFrame {
public:
    UnitFrame(float units, float pixelsPerUnit)
        : _pixels(std::max(1, static_cast<int>(std::lround(units * pixelsPerUnit)))),
          _scale(static_cast<float>(_pixels) / units) {}

    int Pixels() const { return _pixels; }
    float Scale() const { return _scale; }
    Vector2 ToPixels(Vector2 world) const {
        const float middle = static_cast<float>(_pixels) / 2;
        return {middle + world.x * _scale, middle - world.y * _scale};
    }
    std::vector<Vector2> ToPixels(const std::vector<Vector2>& world) const {
        std::vector<Vector2> pixels;
        pixels.reserve(world.size());
        for (Vector2 p : world) pixels.push_back(ToPixels(p));
        return pixels;
    }
    TexturePtr Finish(VectorCanvas& canvas) const {
        return std::make_shared<const Platform::Texture>(canvas.TakeBitmap(), _scale);
    }

private:
    int _pixels;
    float _scale;
};

// A hexagon of the board's orientation whose sides lie `inset` inside those of a unit hex.
std::vector<Vector2> TileCorners(float inset) {
    const float radius = 0.5f - inset * 2 / std::sqrt(3.0f);
    std::vector<Vector2> corners;
    for (int i = 0; i < 6; ++i) {
        const float angle = static_cast<float>(i) * std::numbers::pi_v<float> / 3;
        corners.push_back(Vector2{std::cos(angle), std::sin(angle)} * radius);
    }
    return corners;
}

VectorPath TilePath(const UnitFrame& frame, float inset, float cornerRadius) {
    VectorPath path;
    path.AddRoundedPolygon(frame.ToPixels(TileCorners(inset)), cornerRadius * frame.Scale());
    return path;
}

TexturePtr Ribbon(const PathSprites::Corners& corners, int edgeDistance, float pixelsPerUnit, float width,
                  float endRadius) {
    const PathSpriteGeometry geometry(corners);
    const UnitFrame frame(1, pixelsPerUnit);
    VectorCanvas canvas(frame.Pixels(), frame.Pixels());
    VectorMask mask = canvas.NewMask();
    VectorPath ribbon;
    ribbon.AddPolygon(frame.ToPixels(geometry.RibbonOutline(edgeDistance, width)));
    mask.Fill(ribbon);
    if (edgeDistance == 0) {
        VectorPath end;
        end.AddCircle(frame.ToPixels({0, 0}), endRadius * frame.Scale());
        mask.Fill(end);
    }
    canvas.Fill(mask, VectorPaint::Solid(Color::White()));
    return frame.Finish(canvas);
}

}  // namespace

TexturePtr PathSprites::Line(const Corners& corners, int edgeDistance, float pixelsPerUnit) {
    return Ribbon(corners, edgeDistance, pixelsPerUnit, PathSpriteGeometry::LineWidth, PathSpriteGeometry::EndRadius);
}

TexturePtr PathSprites::Border(const Corners& corners, int edgeDistance, float pixelsPerUnit) {
    return Ribbon(corners, edgeDistance, pixelsPerUnit, PathSpriteGeometry::BorderWidth,
                  PathSpriteGeometry::BorderEndRadius);
}

TexturePtr PathSprites::HexBackground(float pixelsPerUnit, Color top, Color bottom) {
    const UnitFrame frame(1, pixelsPerUnit);
    VectorCanvas canvas(frame.Pixels(), frame.Pixels());
    const VectorPath tile = TilePath(frame, PathSpriteGeometry::TileInset, TileCornerRadius);
    VectorMask mask = canvas.NewMask();
    mask.Fill(tile);
    const float halfHeight = std::sqrt(3.0f) / 4;
    canvas.Fill(mask, VectorPaint::Vertical(top, bottom, frame.ToPixels({0, halfHeight}).y,
                                            frame.ToPixels({0, -halfHeight}).y));
    return frame.Finish(canvas);
}

TexturePtr PathSprites::HexOutline(float pixelsPerUnit, Color color) {
    const UnitFrame frame(1, pixelsPerUnit);
    VectorCanvas canvas(frame.Pixels(), frame.Pixels());
    VectorPath rim = TilePath(frame, PathSpriteGeometry::TileInset, TileCornerRadius);
    const VectorPath inner = TilePath(frame, PathSpriteGeometry::TileInset + PathSpriteGeometry::RimWidth,
                                      TileCornerRadius - PathSpriteGeometry::RimWidth / 2);
    rim.AddPolygon(inner.Contours().front()).ReverseLast();
    canvas.FillPath(rim, color);
    return frame.Finish(canvas);
}

TexturePtr PathSprites::HexLock(float pixelsPerUnit, Color lit, Color shaded, Color pin, Color pinBorder) {
    const UnitFrame frame(1, pixelsPerUnit);
    VectorCanvas canvas(frame.Pixels(), frame.Pixels());
    const float outer = PathSpriteGeometry::TileInset;
    VectorPath bevel = TilePath(frame, outer, TileCornerRadius);
    bevel.AddPolygon(TilePath(frame, outer + LockFrameWidth, TileCornerRadius).Contours().front()).ReverseLast();
    const float halfHeight = std::sqrt(3.0f) / 4;
    canvas.FillPath(bevel, VectorPaint::Vertical(lit, shaded, frame.ToPixels({0, halfHeight}).y,
                                                 frame.ToPixels({0, -halfHeight}).y));
    // On the frame's middle line, at the corners pointing up-right, left and down-right.
    const float pinDistance = (0.5f - (outer + LockFrameWidth / 2) * 2 / std::sqrt(3.0f));
    for (int corner = 1; corner < 6; corner += 2) {
        const float angle = static_cast<float>(corner) * std::numbers::pi_v<float> / 3;
        const Vector2 centre = frame.ToPixels(Vector2{std::cos(angle), std::sin(angle)} * pinDistance);
        canvas.FillCircle(centre, (PinRadius + PinBorderWidth) * frame.Scale(), pinBorder);
        canvas.FillCircle(centre, PinRadius * frame.Scale(), pin);
    }
    return frame.Finish(canvas);
}

TexturePtr PathSprites::HexShadow(float pixelsPerUnit, Color color) {
    const UnitFrame frame(ShadowSize, pixelsPerUnit);
    VectorCanvas canvas(frame.Pixels(), frame.Pixels());
    const Vector2 offset = frame.ToPixels(ShadowOffset) - frame.ToPixels({0, 0});
    canvas.DropShadow(TilePath(frame, 0, TileCornerRadius), offset, ShadowSoftness * frame.Scale(), color);
    return frame.Finish(canvas);
}

}  // namespace Assets
