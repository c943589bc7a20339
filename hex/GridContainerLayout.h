#pragma once

#include <optional>
#include <vector>

#include "hex/GridSize.h"
#include "hex/HexPosition.h"
#include "platform/Screen.h"
#include "platform/Vector2.h"

namespace Game {

// The fit of a board into the screen: inside the safe area, below the header, clear of the
// screen's edges, turned a quarter on a landscape screen when that shows bigger cells. Plain
// arithmetic in screen pixels, so the grid container and the tools that measure boards make
// the very same fit.
class GridContainerLayout {
public:
    // Pixels kept free between the board and every edge of its room.
    static constexpr float Margin = 8;
    // The game screen's header, in interface units; the interface puts this many units across
    // the screen's shorter side.
    static constexpr float HeaderUnits = 150;
    static constexpr float InterfaceShortSide = 1080;

    struct Screen {
        float Width = 0;  // pixels
        float Height = 0;
        Platform::ScreenRect SafeArea;  // pixels, top-left origin
        float HeaderHeight = 0;         // the header's band at the top of the safe area
        // Kept clear inside the safe area below the header, from each side of that room (a
        // finished level's card and its next-level button).
        float TopReserve = 0;
        float BottomReserve = 0;
        float LeftReserve = 0;
        float RightReserve = 0;

        // A screen with the game's own header.
        static Screen WithGameHeader(float width, float height, Platform::ScreenRect safeArea);
    };

    struct Input {
        std::vector<HexUtils::HexPosition> Positions;  // the cells' places
        GridContainerLayout::Screen Screen;
        bool TrailerRecorderPresent = false;
        // None: turned on a landscape screen when that shows bigger cells.
        std::optional<bool> QuarterTurn = std::nullopt;
    };

    struct Result {
        float PixelsPerUnit = 0;   // one board unit (a hex, corner to corner) on the screen
        Platform::Vector2 Origin;  // the pixel of the board's origin
        bool QuarterTurn = false;  // turned a quarter counter-clockwise

        // The pixel of a point given in board units (y up).
        Platform::Vector2 PixelOf(Platform::Vector2 boardPoint) const;
        Platform::Vector2 CentreOf(HexUtils::HexPosition position) const;
        // A cell's size from one flat side to the other, in pixels.
        float CellSize() const;
    };

    static Result Fit(const Input& input);

    // The header's height in pixels on a screen of this size.
    static float HeaderPixels(float width, float height);

    // Up to five columns (rows), a board keeps a margin of its room's width (height).
    static float WidthShare(GridSize size);
    static float HeightShare(GridSize size);

private:
    struct Box {
        float Left = 0;
        float Top = 0;
        float Right = 0;
        float Bottom = 0;
        float Width() const { return Right - Left; }
        float Height() const { return Bottom - Top; }
    };
    // The board's box in board units (y up), x and y from its lowest to its highest corner.
    struct Extent {
        Platform::Vector2 Min;
        Platform::Vector2 Max;
        Platform::Vector2 Size() const { return Max - Min; }
        Platform::Vector2 Centre() const { return (Min + Max) * 0.5f; }
    };

    static Result FitTrailer(const Input& input);
    static Result FitStanding(const Input& input, bool quarterTurn);
    static Box Room(const Screen& screen);
    static Extent ExtentOf(const std::vector<HexUtils::HexPosition>& positions, bool quarterTurn);
    static Result Place(const Extent& extent, float pixelsPerUnit, Platform::Vector2 centre, bool quarterTurn);
};

}  // namespace Game
