#include "levelgen/lib/ShapeCatalog.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <mutex>
#include <set>
#include <string>

#include "hex/GridUtils.h"
#include "levelgen/lib/HexBoard.h"
#include "levelgen/lib/TouchLayout.h"

namespace LevelGen {

using Game::HexUtils::HexPosition;

namespace {

using Positions = std::vector<HexPosition>;
using Predicate = std::function<bool(int q, int r)>;

constexpr int Span = 14;

Positions Where(const Predicate& inside) {
    Positions positions;
    for (int q = -Span; q <= Span; ++q) {
        for (int r = -2 * Span; r <= 2 * Span; ++r) {
            if (inside(q, r)) {
                positions.push_back({q, r});
            }
        }
    }
    return positions;
}

int HexDistance(int q, int r) { return (std::abs(q) + std::abs(r) + std::abs(q + r)) / 2; }

bool IsConnected(const Positions& positions) {
    const HexBoard board(positions);
    std::vector<bool> seen(board.Size(), false);
    std::vector<int> stack{0};
    seen[0] = true;
    int reached = 1;
    while (!stack.empty()) {
        const int cell = stack.back();
        stack.pop_back();
        for (int edge = 0; edge < 6; ++edge) {
            const int next = board.Neighbour(cell, edge);
            if (next != HexBoard::Outside && !seen[next]) {
                seen[next] = true;
                ++reached;
                stack.push_back(next);
            }
        }
    }
    return reached == board.Size();
}

// Offset rows for flat-topped columns: odd columns sit half a row lower (or higher).
int RowOf(int q, int r, bool oddDown) { return r + (oddDown ? (q - (q & 1)) / 2 : (q + (q & 1)) / 2); }

// Keeps only shapes a thumb can play whole.
void AddFamily(std::vector<BoardShape>& shapes, const std::string& name, const Positions& positions) {
    if (positions.empty()) {
        return;
    }
    Positions centred = ShapeCatalog::Centred(positions);
    if (TouchLayout::IsComfortable(centred) && IsConnected(centred)) {
        shapes.push_back({name, std::move(centred)});
    }
}

// Pauses between families and sizes: the whole catalog takes some milliseconds.
Steps<std::vector<BoardShape>> Building() {
    std::vector<BoardShape> shapes;
    for (int radius = 1; radius <= 5; ++radius) {
        AddFamily(shapes, "hexagon", ShapeCatalog::Hexagon(radius));
        AddFamily(shapes, "rounded hexagon", Where([=](int q, int r) {
                      const bool corner = HexDistance(q, r) == radius && (q == 0 || r == 0 || q + r == 0);
                      return HexDistance(q, r) <= radius && !corner;
                  }));
        for (int hole = 0; hole <= radius - 2; ++hole) {
            AddFamily(shapes, "ring",
                      Where([=](int q, int r) { return HexDistance(q, r) <= radius && HexDistance(q, r) > hole; }));
        }
        for (int stretch = 1; stretch <= 6; ++stretch) {
            AddFamily(shapes, "capsule", Where([=](int q, int r) {
                          for (int step = 0; step <= stretch; ++step) {
                              if (HexDistance(q, r - step) <= radius) {
                                  return true;
                              }
                          }
                          return false;
                      }));
        }
        co_yield Pause{};
    }
    for (int columns = 2; columns <= 9; ++columns) {
        for (int rows = 2; rows <= 13; ++rows) {
            for (bool oddDown : {false, true}) {
                AddFamily(shapes, "rectangle", Where([=](int q, int r) {
                              const int row = RowOf(q, r, oddDown);
                              return q >= 0 && q < columns && row >= 0 && row < rows;
                          }));
            }
        }
        co_yield Pause{};
    }
    // Rectangles in offset rows, carved: cut corners, a waist, a hole, a notch.
    for (int columns = 4; columns <= 9; ++columns) {
        for (int rows = 4; rows <= 13; ++rows) {
            const int middle = columns - 1;
            AddFamily(shapes, "octagon", Where([=](int q, int r) {
                          const int row = RowOf(q, r, true);
                          const int cut = std::min(columns, rows) / 3;
                          return q >= 0 && q < columns && row >= 0 && row < rows &&
                                 std::min(q, columns - 1 - q) + std::min(row, rows - 1 - row) >= cut;
                      }));
            AddFamily(shapes, "hourglass", Where([=](int q, int r) {
                          const int row = RowOf(q, r, true);
                          const int fromMiddle = std::abs(2 * row - (rows - 1));
                          // Twice the distance from the middle column, against a width that narrows to the waist.
                          return q >= 0 && q < columns && row >= 0 && row < rows &&
                                 std::abs(2 * q - middle) <= 1 + middle * fromMiddle / std::max(1, rows - 1);
                      }));
            AddFamily(shapes, "frame", Where([=](int q, int r) {
                          const int row = RowOf(q, r, true);
                          const bool hole = q >= 2 && q < columns - 2 && row >= 2 && row < rows - 2;
                          return q >= 0 && q < columns && row >= 0 && row < rows && !hole;
                      }));
            AddFamily(shapes, "arch", Where([=](int q, int r) {
                          const int row = RowOf(q, r, true);
                          const bool notch = std::abs(2 * q - middle) <= 1 && row >= rows - rows / 3;
                          return q >= 0 && q < columns && row >= 0 && row < rows && !notch;
                      }));
        }
        co_yield Pause{};
    }
    for (int a = 2; a <= 9; ++a) {
        for (int b = 2; b <= 12; ++b) {
            AddFamily(shapes, "parallelogram", Where([=](int q, int r) { return q >= 0 && q < a && r >= 0 && r < b; }));
            AddFamily(shapes, "diamond",
                      Where([=](int q, int r) { return r >= 0 && r < a && -q - r >= 0 && -q - r < b; }));
            AddFamily(shapes, "parallelogram",
                      Where([=](int q, int r) { return -q - r >= 0 && -q - r < a && q >= 0 && q < b; }));
        }
        co_yield Pause{};
    }
    for (int side = 2; side <= 13; ++side) {
        AddFamily(shapes, "triangle", Where([=](int q, int r) { return q >= 0 && r >= 0 && q + r < side; }));
        AddFamily(shapes, "triangle", Where([=](int q, int r) { return q <= 0 && r <= 0 && q + r > -side; }));
        if (side >= 3) {
            AddFamily(shapes, "bow tie", Where([=](int q, int r) {
                          return (q >= 0 && r <= 0 && q + r >= 0 && q < side) ||
                                 (q <= 0 && r >= 0 && q + r <= 0 && q > -side);
                      }));
        }
        co_yield Pause{};
    }
    co_return shapes;
}

// The regular shapes, built once: in steps by the first Pick that can spare the time, else in
// one go by whoever asks first. Builds that race make the same shapes; the first kept stays.
std::once_flag catalogOnce;
std::atomic<const std::vector<BoardShape>*> catalog{nullptr};

void Install(std::vector<BoardShape> shapes) {
    std::call_once(catalogOnce, [&shapes] {
        static const std::vector<BoardShape> kept = std::move(shapes);
        catalog.store(&kept, std::memory_order_release);
    });
}

const std::vector<BoardShape>& Catalog() {
    if (catalog.load(std::memory_order_acquire) == nullptr) {
        Install(Building().Finish());
    }
    return *catalog.load(std::memory_order_acquire);
}

Steps<bool> CatalogReady() {
    if (catalog.load(std::memory_order_acquire) == nullptr) {
        Steps<std::vector<BoardShape>> building = Building();
        while (!building.Resume()) {
            co_yield Pause{};
        }
        Install(building.Take());
    }
    co_return true;
}

}  // namespace

Positions ShapeCatalog::Hexagon(int radius) {
    return Where([=](int q, int r) { return HexDistance(q, r) <= radius; });
}

std::vector<BoardShape> ShapeCatalog::Regular(int minCells, int maxCells) {
    std::vector<BoardShape> shapes;
    for (const BoardShape& shape : Catalog()) {
        const int cells = static_cast<int>(shape.Positions.size());
        if (cells >= minCells && cells <= maxCells) {
            shapes.push_back(shape);
        }
    }
    return shapes;
}

Steps<BoardShape> ShapeCatalog::Blob(Rng& rng, int cells, int compactness, float minCellPixels) {
    // Each cell grown measures the fit of every cell around the blob: some 0.1 ms on a Huge board.
    constexpr std::size_t pauseEvery = 8;
    std::set<std::pair<int, int>> inside{{0, 0}};
    Positions positions{{0, 0}};
    while (static_cast<int>(positions.size()) < cells) {
        if (positions.size() % pauseEvery == 0) {
            co_yield Pause{};
        }
        // Frontier cells weighted by a power of how many shape cells they touch: the higher,
        // the more compact, with fewer holes.
        std::vector<std::pair<HexPosition, int>> frontier;
        int total = 0;
        std::set<std::pair<int, int>> listed;
        for (HexPosition position : positions) {
            for (int edge = 0; edge < 6; ++edge) {
                const HexPosition next = Game::HexUtils::GridUtils::GetNeighbourCoords(position, edge);
                if (inside.contains({next.x, next.y}) || !listed.insert({next.x, next.y}).second) {
                    continue;
                }
                Positions grown = positions;
                grown.push_back(next);
                if (TouchLayout::CellPixels(grown) < minCellPixels) {
                    continue;
                }
                int touching = 0;
                for (int side = 0; side < 6; ++side) {
                    const HexPosition around = Game::HexUtils::GridUtils::GetNeighbourCoords(next, side);
                    touching += inside.contains({around.x, around.y}) ? 1 : 0;
                }
                int weight = 1;
                for (int power = 0; power < compactness; ++power) {
                    weight *= touching;
                }
                frontier.push_back({next, weight});
                total += weight;
            }
        }
        if (frontier.empty()) {
            break;
        }
        int pick = rng.Below(total);
        for (const auto& [position, weight] : frontier) {
            if ((pick -= weight) < 0) {
                inside.insert({position.x, position.y});
                positions.push_back(position);
                break;
            }
        }
    }
    co_return BoardShape{"blob", Centred(positions)};
}

Steps<BoardShape> ShapeCatalog::Pick(Rng& rng, int cells, int minCells, int maxCells, int blobPercent, int compactness,
                                     float minCellPixels) {
    Steps<bool> preparing = CatalogReady();
    while (!preparing.Resume()) {
        co_yield Pause{};
    }
    const int tolerance = std::max(1, cells / 10);
    std::vector<BoardShape> near =
        Regular(std::max(minCells, cells - tolerance), std::min(maxCells, cells + tolerance));
    std::erase_if(near,
                  [&](const BoardShape& shape) { return TouchLayout::CellPixels(shape.Positions) < minCellPixels; });
    // A family first, then one of its members: families with many sizes must not crowd out the rest.
    std::vector<std::string> families;
    for (const BoardShape& shape : near) {
        if (std::find(families.begin(), families.end(), shape.Name) == families.end()) {
            families.push_back(shape.Name);
        }
    }
    if (families.empty() || rng.Chance(blobPercent)) {
        Steps<BoardShape> growing = Blob(rng, std::clamp(cells, minCells, maxCells), compactness, minCellPixels);
        while (!growing.Resume()) {
            co_yield Pause{};
        }
        co_return growing.Take();
    }
    const std::string family = rng.Pick(families);
    std::vector<BoardShape> members;
    std::copy_if(near.begin(), near.end(), std::back_inserter(members),
                 [&](const BoardShape& shape) { return shape.Name == family; });
    co_return rng.Pick(members);
}

Positions ShapeCatalog::Canonical(const Positions& positions) {
    const auto less = [](HexPosition a, HexPosition b) { return std::pair(a.x, a.y) < std::pair(b.x, b.y); };
    Positions best;
    Positions turned = positions;
    for (int mirror = 0; mirror < 2; ++mirror) {
        for (int turn = 0; turn < 6; ++turn) {
            // A sixth of a turn about (0, 0) in axial coordinates.
            for (HexPosition& position : turned) {
                position = {-position.y, position.x + position.y};
            }
            Positions shifted = turned;
            const int lowQ = std::min_element(shifted.begin(), shifted.end(), [](HexPosition a, HexPosition b) {
                                 return a.x < b.x;
                             })->x;
            const int lowR = std::min_element(shifted.begin(), shifted.end(), [](HexPosition a, HexPosition b) {
                                 return a.y < b.y;
                             })->y;
            for (HexPosition& position : shifted) {
                position = {position.x - lowQ, position.y - lowR};
            }
            std::sort(shifted.begin(), shifted.end(), less);
            if (best.empty() ||
                std::lexicographical_compare(shifted.begin(), shifted.end(), best.begin(), best.end(), less)) {
                best = shifted;
            }
        }
        // The mirror image across the q axis.
        for (HexPosition& position : turned) {
            position = {position.x, -position.x - position.y};
        }
    }
    return best;
}

Positions ShapeCatalog::Centred(Positions positions) {
    // Middle of the centres, in units where a column step is 3 and a row step is 2 (exact).
    long sumX = 0;
    long sumY = 0;
    for (HexPosition position : positions) {
        sumX += 3 * position.x;
        sumY += position.x + 2 * position.y;
    }
    const long count = static_cast<long>(positions.size());
    HexPosition middle = positions.front();
    long best = -1;
    for (HexPosition position : positions) {
        const long dx = 3 * position.x * count - sumX;
        const long dy = (position.x + 2 * position.y) * count - sumY;
        // Row units are sqrt(3) times column units: weigh them 3:1 squared.
        const long distance = dx * dx + 3 * dy * dy;
        if (best < 0 || distance < best) {
            best = distance;
            middle = position;
        }
    }
    for (HexPosition& position : positions) {
        position = {position.x - middle.x, position.y - middle.y};
    }
    return HexBoard(positions).Positions();
}

}  // namespace LevelGen
