#pragma once

#include <array>

#include "platform/Color.h"
#include "platform/Texture.h"
#include "platform/Vector3.h"

namespace Assets {

// The board's pictures, drawn white (tinted by their sprite's colour) unless given a colour.
// Each is a square one world unit wide centred on the hex, drawn at `pixelsPerUnit`: pass the
// most screen pixels a board unit will ever cover, so the art stays sharp at every board size.
// `corners` are the hex's corners, one unit wide (HexMetrics).
class PathSprites {
public:
    using Corners = std::array<Platform::Vector3, 6>;

    // A line from the top side to the side `edgeDistance` steps clockwise; 0: a path end at the
    // centre.
    static Platform::TexturePtr Line(const Corners& corners, int edgeDistance, float pixelsPerUnit);
    // The same shape a little wider, drawn behind the line as its outline.
    static Platform::TexturePtr Border(const Corners& corners, int edgeDistance, float pixelsPerUnit);

    // The tile: a hexagon with softened corners, slightly inset from its neighbours, shaded
    // from `top` to `bottom`.
    static Platform::TexturePtr HexBackground(float pixelsPerUnit, Platform::Color top, Platform::Color bottom);
    // The tile's rim; it stays when a locked cell hides its background.
    static Platform::TexturePtr HexOutline(float pixelsPerUnit, Platform::Color color);
    // What marks a locked cell, which has no tile: a bevelled frame inside its outline, lit
    // from above (`lit` to `shaded`), pinned down at three corners by pins drawn like the
    // lines' ends (`pin` with a `pinBorder`).
    static Platform::TexturePtr HexLock(float pixelsPerUnit, Platform::Color lit, Platform::Color shaded,
                                        Platform::Color pin, Platform::Color pinBorder);
    // A soft shadow falling below and to the right of a lifted tile; 1.5 units square.
    static Platform::TexturePtr HexShadow(float pixelsPerUnit, Platform::Color color);

    // The locked cell's frame, from the outline inwards; its pins sit on it.
    static constexpr float LockFrameWidth = 0.075f;
    static constexpr float PinRadius = 0.055f;
    static constexpr float PinBorderWidth = 0.02f;
};

}  // namespace Assets
