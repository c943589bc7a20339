#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/FinishedLayer.h"
#include "game/UndoController.h"
#include "hints/TutorialController.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progress/LevelSwapsSaver.h"
#include "progress/PerfectLevels.h"
#include "tests/hints/HintScene.h"

namespace ExtrasTests {

using PlayTests::Position;
using Swap = std::pair<Position, Position>;

inline std::string FixtureRoot() { return std::string(QUILLORA_TEST_FIXTURES) + "/extras"; }

// The pack with a par of 2 on every level (each level is two swaps from solved); the first pack
// has no par and runs the tutorial.
inline const char* ParPack = "levelpack3";
inline const char* TutorialPack = "levelpack1";

// The real Game scene on the extras fixtures, with the hint flow's test ad network; a first run,
// so three hints are there to spend.
class ExtrasScene : public HintTests::HintScene {
public:
    ExtrasScene() { Platform::TextResources::SetRoot(FixtureRoot()); }

    void OpenLevel(const std::string& pack, int level) {
        Open(pack, level);
        WaitForBoard();
    }
    std::vector<Swap> Solving(const std::string& pack, int level) {
        return PlayTests::SolvingSwaps(PlayTests::FileLevel(pack, level));
    }

    // Positions of the movable cells, in board order.
    std::vector<Position> Movable() {
        std::vector<Position> positions;
        for (const Game::HexCell* cell : Grid().HexCells)
            if (!cell->ShowsLock()) positions.push_back({cell->HexCoords.x, cell->HexCoords.y});
        return positions;
    }
    Game::UndoController& Undoer() { return Get<Game::UndoController>("Controllers"); }
    Platform::Button& UndoButton() { return Get<Platform::Button>("UndoButton"); }
    Platform::Button& RestartButton() { return Get<Platform::Button>("RestartButton"); }
    std::string CountText() { return Get<Platform::Text>("SwapCount").GetText(); }
    // A press on the button where it is, whether or not it takes presses.
    void PressUndo() {
        TapAt(UndoButton().GetComponent<Platform::RectTransform>()->ScreenCentre());
        host.Step();
    }
    // Until the cells have landed and the check after them has run.
    void Land() { host.Step(45); }
    void UndoAndLand() {
        PressUndo();
        Land();
    }
    // Through the menu bar, as a player does it.
    void RestartFromMenu() {
        ASSERT_TRUE(Tap("Menu"));
        host.Step(30);
        ASSERT_TRUE(Tap("Restart"));
        host.Step(60);
    }
    void SpendHintOn(Position position) {
        TapHex(position);
        PressHint();
        host.Step(45);
    }
    std::optional<Engine::Progress::LevelSwaps> StoredSwaps() { return Engine::Progress::LevelSwapsSaver::Load(store); }
    bool StoredPerfect(const std::string& pack, int level) {
        return Engine::Progress::PerfectLevels(store).Has(pack, level);
    }
    bool OverlayShowsPerfect() { return Object("FinishedLayer/Banner/Perfect").ActiveSelf(); }
    // Leaves to the main menu and continues the saved level from there.
    void LeaveAndResume() {
        ASSERT_TRUE(Tap("Menu"));
        host.Step(30);
        ASSERT_TRUE(Tap("Main Menu"));
        Settle();
        Engine().StartSavedGame();
        Settle();
        WaitForBoard();
    }
};

}  // namespace ExtrasTests
