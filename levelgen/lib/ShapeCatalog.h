#pragma once

#include <vector>

#include "levelgen/lib/BoardShape.h"
#include "levelgen/lib/Rng.h"
#include "levelgen/lib/Steps.h"
#include "levelgen/lib/TouchLayout.h"

namespace LevelGen {

// Board shapes: hexagons, rounded hexagons, rings, rectangles, parallelograms in three
// directions, triangles, capsules, bow ties and grown blobs. Every shape is centred on (0, 0),
// where the appear animation starts, and its hexes can be touched on a phone held upright.
class ShapeCatalog {
public:
    static std::vector<Game::HexUtils::HexPosition> Hexagon(int radius);

    // Every regular shape with a cell count in [minCells, maxCells].
    static std::vector<BoardShape> Regular(int minCells, int maxCells);

    // A random blob of `cells` cells, fewer where it can grow no further with hexes of
    // `minCellPixels` on the phone (TouchLayout); `compactness` 3 keeps it round, 1 lets it sprawl.
    // Pauses as it grows; `rng` must outlive it.
    static Steps<BoardShape> Blob(Rng& rng, int cells, int compactness = 3,
                                  float minCellPixels = TouchLayout::MinCellPixels);

    // A shape of about `cells` cells, kept within [minCells, maxCells], whose hexes show at least
    // `minCellPixels` on the phone; a blob of that compactness `blobPercent` of the time. Pauses
    // as a blob grows; `rng` must outlive it.
    static Steps<BoardShape> Pick(Rng& rng, int cells, int minCells, int maxCells, int blobPercent = 20,
                                  int compactness = 3, float minCellPixels = TouchLayout::MinCellPixels);

    // The same form for every turn, mirror image and shift of a shape: two boards a player
    // would call the same shape compare equal.
    static std::vector<Game::HexUtils::HexPosition> Canonical(
        const std::vector<Game::HexUtils::HexPosition>& positions);

    // Moves the shape so that the position nearest its middle becomes (0, 0).
    static std::vector<Game::HexUtils::HexPosition> Centred(std::vector<Game::HexUtils::HexPosition> positions);
};

}  // namespace LevelGen
