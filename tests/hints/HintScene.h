#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "ads/AdProvider.h"
#include "engine/GameEngine.h"
#include "hints/HintButton.h"
#include "hints/HintController.h"
#include "hints/HintInstructionDialog.h"
#include "hints/HintRewardDialog.h"
#include "hints/NoAdDialog.h"
#include "hints/NoHintsLeftDialog.h"
#include "platform/ads/TestAdPanel.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progress/HintCountManager.h"
#include "settings/AppSettings.h"
#include "tests/play/PlayScene.h"

namespace HintTests {

using PlayTests::Position;

// A level outside the tutorial in the real Game scene, with the desktop's test ad network
// answering at once.
class HintScene : public PlayTests::PlayScene {
public:
    HintScene() {
        settings.adNetwork = Engine::AdNetworkChoice::Test;
        settings.adTest.adLoadLatencySeconds = 0;
        settings.adTest.headlessAdCloseSeconds = 0.2;
        Platform::Services::Install(&store, &settings.adTest);
        Engine::AppSettings::Install(&settings);
    }
    ~HintScene() { Engine::AppSettings::Install(nullptr); }

    void OpenWithHints(int hints) {
        Open("levelpack5", 1);
        WaitForBoard();
        Count().Zero();
        Count().IncreaseHints(hints);
        Button().UpdateCount();
    }

    Game::Hint::HintController& Hints() { return Get<Game::Hint::HintController>("HintController"); }
    Game::Hint::HintButton& Button() { return Get<Game::Hint::HintButton>("HintButton"); }
    std::string ButtonLabel() { return Get<Platform::Text>("HintButton/Label").GetText(); }
    Engine::HintCountManager& Count() { return *Engine().HintCountManager; }
    bool Shown(const char* dialog) { return Object(dialog).ActiveSelf(); }
    void PressHint() { TapAt(Object("HintButton").GetComponent<Platform::RectTransform>()->ScreenCentre()); }
    // The ad network answers on its own thread: frames in real time too.
    bool StepUntil(const std::function<bool()>& condition, int frames = 3000) {
        for (int i = 0; i < frames; ++i) {
            if (condition()) return true;
            host.Step();
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
        return condition();
    }
    static bool Panel() { return Platform::GameObject::Find("TestAd") != nullptr; }
    // A movable cell that stands where it belongs.
    Game::HexCell* CellInPlace() {
        for (Game::HexCell* cell : Grid().HexCells)
            if (!cell->ShowsLock() && cell->HexCoords == TargetOf(*cell)) return cell;
        return nullptr;
    }
    // A movable cell that stands elsewhere.
    Game::HexCell* CellOutOfPlace() {
        for (Game::HexCell* cell : Grid().HexCells)
            if (!cell->ShowsLock() && cell->HexCoords != TargetOf(*cell)) return cell;
        return nullptr;
    }
    Position At(const Game::HexCell& cell) { return {cell.HexCoords.x, cell.HexCoords.y}; }
    Game::HexUtils::HexPosition TargetOf(const Game::HexCell& cell) {
        return Controller().Session().State().TargetOf(cell.Index);
    }
    Game::HexCell* CellBelongingAt(Game::HexUtils::HexPosition position) {
        return Grid().HexCells[*Controller().Session().State().CellBelongingAt(position)];
    }
    // A hint pressed on a cell that stands elsewhere than its place: that cell, where it stood,
    // and the cell the hint brings there.
    struct HintedCell {
        Game::HexCell* selected;
        Position place;
        Game::HexCell* belongs;
    };
    HintedCell PressHintOnACellOutOfPlace() {
        Game::HexCell* selected = CellOutOfPlace();
        const HintedCell hinted{selected, At(*selected), CellBelongingAt(selected->HexCoords)};
        TapHex(hinted.place);
        PressHint();
        return hinted;
    }

    Engine::AppSettings settings;
};

}  // namespace HintTests
