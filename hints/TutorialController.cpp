#include "hints/TutorialController.h"

#include "board/HexCell.h"
#include "board/HexGrid.h"
#include "game/GameController.h"
#include "game/TouchController.h"
#include "hints/HintController.h"
#include "hints/TutorialFinger.h"
#include "levels/TutorialLevels.h"
#include "platform/GameObject.h"
#include "platform/PreferencesStore.h"
#include "platform/Services.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Game::Tutorial {

namespace {
using Platform::Vector2;

// Board positions the two scripts point at; they fit the file layouts of both levels.
constexpr Vector2 FirstCell{1, -1};
constexpr Vector2 SecondCell{-1, 0};
constexpr Vector2 ThirdCell{0, -1};
}  // namespace

void TutorialController::Awake() { ReadCanvasSize(); }

void TutorialController::ReadCanvasSize() {
    if (!Canvas) return;
    _canvasRefWidth = Canvas->ReferenceResolution.x;
    _canvasRefHeight = Canvas->ReferenceResolution.y;
    const Vector2 size = Canvas->Size();
    _canvasWidth = size.x;
    _canvasHeight = size.y;
}

void TutorialController::OnLevelStarted(const Engine::LevelPack::LevelPack& levelPack, int level) {
    EndLockedTilesLine();
    if (Engine::LevelPack::TutorialLevels::Contains(levelPack.Id, level)) {
        // The window may have changed shape since the last level.
        ReadCanvasSize();
        _level = level;
        _step = 0;
        SetGuiding(true);
        NextStep();
    } else {
        if (Enabled()) Disable();
        TellAboutLockedTiles();
    }
}

void TutorialController::OnStepDone() {
    if (Enabled()) {
        NextStep();
    } else {
        EndLockedTilesLine();
    }
}

void TutorialController::TellAboutLockedTiles() {
    Platform::PreferencesStore& store = Platform::Services::Preferences();
    if (store.GetInt(LockedTilesToldKey, 0) == 1 || !AnyCellLocked()) return;
    ShowText(LockedTilesLine);
    _tellingLockedTiles = true;
    // Said is said: a level left before its first touch does not say it again.
    store.SetInt(LockedTilesToldKey, 1);
    store.Save();
}

bool TutorialController::AnyCellLocked() const {
    const Play::LevelState& state = GameController->Session().State();
    for (std::size_t cell = 0; cell < state.CellCount(); ++cell) {
        if (state.IsLocked(cell)) return true;
    }
    return false;
}

void TutorialController::EndLockedTilesLine() {
    if (!_tellingLockedTiles) return;
    _tellingLockedTiles = false;
    HideText();
}

void TutorialController::NextStep() {
    if (_level == 1) Level1Step();
    if (_level == 2) Level2Step();
    ++_step;
}

// Selecting and swapping: two swaps, each cell pointed at in turn.
void TutorialController::Level1Step() {
    switch (_step) {
        case 0:
            HintController->HideButton();
            TutorialFinger->Show();
            _pointedCell = FirstCell;
            TutorialFinger->SetPosition(GetCanvasPositionOfHexCoords(FirstCell));
            TouchController->LockedTouchCoords = FirstCell;
            ShowText("Select hex by touching it.");
            break;
        case 1:
            PointAt(SecondCell);
            ShowText("Touch second hex to swap them.");
            break;
        case 2:
            HideText();
            PointAt(ThirdCell);
            break;
        case 3:
            PointAt(FirstCell);
            break;
        case 4:
            TutorialFinger->Hide();
            Disable();
            break;
        default:
            break;
    }
}

// The free hint: select the pointed cell, then press the hint button.
void TutorialController::Level2Step() {
    switch (_step) {
        case 0:
            HintController->ShowButton();
            HintController->DisableButton();
            TutorialFinger->Show();
            PointAt(FirstCell);
            ShowText("Let's use hint this time.\nSelect hex.");
            break;
        case 1:
            TouchController->SetEnabled(false);
            _pointedCell.reset();
            TutorialFinger->MoveToPosition(GetHintButtonPosition());
            HintController->EnableButton();
            ShowText("Now click hint button.\nThis hint is free!");
            HintController->EnableTutorialHint();
            break;
        case 2:
            TouchController->SetEnabled(true);
            TutorialFinger->Hide();
            HintController->HideButton();
            ShowText("Solve remaining hexes.");
            HintController->DisableTutorialHint();
            break;
        case 3:
            HideText();
            break;
        default:
            break;
    }
}

void TutorialController::Disable() {
    SetGuiding(false);
    HideText();
    TutorialFinger->Hide();
    HintController->ShowButton();
    // A level left half-way through its tutorial must not keep the last restriction.
    TouchController->LockedTouchCoords.reset();
    HintController->EnableButton();
    HintController->DisableTutorialHint();
}

// The session knows too: nothing may be taken back or started over while a tutorial guides.
void TutorialController::SetGuiding(bool guiding) {
    SetEnabled(guiding);
    GameController->Session().SetGuided(guiding);
}

void TutorialController::LayOutAgain() {
    if (!Enabled()) return;
    ReadCanvasSize();
    TutorialFinger->SetPosition(_pointedCell ? GetCanvasPositionOfHexCoords(*_pointedCell) : GetHintButtonPosition());
}

void TutorialController::PointAt(Vector2 hexCoords) {
    _pointedCell = hexCoords;
    TouchController->LockedTouchCoords = hexCoords;
    TutorialFinger->MoveToPosition(GetCanvasPositionOfHexCoords(hexCoords));
}

void TutorialController::ShowText(const char* text) {
    TutorialText->SetText(text);
    TutorialText->GetGameObject().SetActive(true);
}

void TutorialController::HideText() { TutorialText->GetGameObject().SetActive(false); }

// Through a camera centred on the world origin, to canvas units from the bottom-left corner.
Vector2 TutorialController::GetCanvasPositionOfHexCoords(Vector2 hexCoords) const {
    const HexCell* cell = HexGrid->GetHexCell(hexCoords);
    const Platform::Camera* camera = Platform::Camera::Main();
    if (!cell || !camera) return {_canvasWidth / 2, _canvasHeight / 2};
    const Platform::Vector3 world = cell->GetTransform().Position();
    const float h = camera->OrthographicSize;
    const float a = camera->Aspect();
    return {_canvasWidth * (0.5f + 0.5f * world.x / (h * a)), _canvasHeight * (0.5f + 0.5f * world.y / h)};
}

// The button's left edge at its vertical centre. Screen pixels run down from the top, so the
// height is counted up from the bottom edge.
Vector2 TutorialController::GetHintButtonPosition() const {
    const Vector2 centre = HintButton->ScreenCentre();
    const float scale = Canvas->ScaleFactor();
    const float pw = _canvasWidth * scale;
    const float ph = _canvasHeight * scale;
    const float w = HintButton->SizeDelta.x;
    return {_canvasWidth * (centre.x / pw - 0.5f * w / _canvasRefWidth), _canvasHeight * (ph - centre.y) / ph};
}

}  // namespace Game::Tutorial
