#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "hex/Bounds.h"
#include "hex/HexCellIndex.h"
#include "hex/HexPosition.h"
#include "levels/Cell.h"
#include "levels/Level.h"
#include "platform/Component.h"
#include "platform/Vector2.h"

namespace Platform {
class Animator;
}

namespace Game {

class ComposedHexCell;
class HexCell;
class References;

// The board on the Game scene's "HexGrid" object: builds a level's hex cells as its children,
// finds cells by where they stand, measures itself for the layout and
// starts the board-wide animations.
class HexGrid : public Platform::Component {
public:
    // The current level's cells in level order. The board owns them as child objects; the list
    // is emptied with them.
    std::vector<HexCell*> HexCells;
    // Boards of this many cells or more draw each cell as one composed picture: on a software
    // renderer a cell's seven or more overlapping sprites cost about 0.7 ms a frame.
    std::int32_t ComposedCellsFrom = 30;

    void LoadGrid(const Engine::LevelPack::Level& level);
    void EmptyGrid();

    // The cell standing at a whole-number position; none for any other point.
    HexCell* GetHexCell(Platform::Vector2 coords);

    // World units; always includes the board's own origin.
    Bounds GetBounds() const;

    void LevelStarted();
    // The art and the cells' pictures drawn again at the size the board is shown now.
    void FitArtToScreen();
    void StartLevelFinishedAnimation();
    void UpdateHexColors();
    // Shows or hides every line's colour-blind marks as the Settings object says.
    void UpdateHexMarks();

    // Changes whenever the list of cells does, so a reader can tell a new level from moved cells.
    std::uint64_t Generation() const { return _generation; }

protected:
    void Awake() override;

private:
    void CreateHexCell(const Engine::LevelPack::Cell& cell);
    void ComposeCells();
    void RefreshComposedCells();
    // Screen pixels one unit of the board covers now.
    float BoardPixelsPerUnit() const;
    // Swaps write HexCoords on the cells directly, so an index entry is trusted only after the
    // cell it names is seen to stand there; a stale one makes the index rebuilt from the list.
    // Swaps only permute positions, so a position the index does not know holds no cell.
    void RebuildIndex();

    static std::optional<HexUtils::HexPosition> WholePosition(Platform::Vector2 coords);

    Platform::Animator* _animator = nullptr;
    References* _references = nullptr;
    bool _composeCells = false;
    std::vector<ComposedHexCell*> _composedCells;
    HexCellIndex _byHexCoords;
    std::uint64_t _generation = 0;
};

}  // namespace Game
