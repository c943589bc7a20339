#include "tools/TrailerRecorder.h"

#include <cstdio>

#include "board/HexCell.h"
#include "board/HexGrid.h"
#include "game/GameController.h"
#include "game/SwapController.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/Time.h"
#include "tools/ScreenShoter.h"
#include "tools/TrailerScriptError.h"

namespace Game {

namespace {

constexpr float FirstSelectDelay = 2.5f;
constexpr float SelectToSwap = 0.5f;
constexpr float SwapToSelect = 0.5f;
constexpr int FailedExitCode = 1;

// Each position gets the cell that belongs there; on the trailer level this solves the board.
const std::vector<Platform::Vector2> Script = {{0, 1},   {-1, 1},  {-1, 0}, {0, 0},  {1, 0},  {1, -1}, {-2, 0},
                                               {-2, -1}, {-1, -1}, {0, -2}, {0, -1}, {1, -2}, {2, -3}};

}  // namespace

std::string TrailerRecorder::FramePath(const std::string& folder, std::int32_t frame) {
    char name[32];
    std::snprintf(name, sizeof name, "frame_%08d.png", static_cast<int>(frame));
    return folder + "/" + name;
}

void TrailerRecorder::Awake() {
    Platform::GameObject* grid = Platform::GameObject::Find("HexGrid");
    _hexGrid = grid ? grid->GetComponent<HexGrid>() : nullptr;
    _screenShoter = GetComponent<Engine::ScreenShoter>();
    Platform::Time::SetCaptureFramerate(CaptureFramerate);
    _coords = Script;
}

void TrailerRecorder::Start() {
    _timeToSelect = FirstSelectDelay;
    _frame = 1;
}

void TrailerRecorder::Update() {
    if (_ended) return;
    const float deltaTime = Platform::Time::DeltaTime();
    _timeToSelect -= deltaTime;
    _timeToSwap -= deltaTime;
    try {
        if (_timeToSelect <= 0 && !_cell1) SelectCell();
    } catch (const TrailerScriptError& error) {
        StopScript(error);
        return;
    }
    // A swap still flying (a slow frame cannot cause one, but a hint or a touch could) is
    // waited for: the swap controller takes one swap at a time.
    if (_timeToSwap <= 0 && _cell1 && !GameController->Session().SwapFlying()) SwapCells();
    SaveFrame();
}

void TrailerRecorder::SelectCell() {
    if (_step >= static_cast<std::int32_t>(_coords.size())) return;
    const Platform::Vector2 position = _coords[_step];
    if (!_hexGrid) throw TrailerScriptError(position, "the scene has no board");
    const Play::LevelState& state = GameController->Session().State();
    const HexUtils::HexPosition place{static_cast<std::int32_t>(position.x), static_cast<std::int32_t>(position.y)};
    const std::optional<std::size_t> belonging = state.CellBelongingAt(place);
    const std::optional<std::size_t> standing = state.CellAt(place);
    if (!belonging || !standing) throw TrailerScriptError(position, "the level has no cell there");
    _cell1 = _hexGrid->HexCells[*belonging];
    _cell2 = _hexGrid->HexCells[*standing];
    _cell1->Select();
    if (_cell1 == _cell2) throw TrailerScriptError(position, "the cell that belongs there already stands there");
    _timeToSwap = SelectToSwap;
}

void TrailerRecorder::SwapCells() {
    GameController->Session().Move(_cell1->Index, _cell2->Index);
    SwapController->Swap(*_cell1, *_cell2);
    _cell1.Reset();
    _timeToSelect = SwapToSelect;
    _step += 1;
}

void TrailerRecorder::SaveFrame() {
    if (_frame <= Frames) {
        _screenShoter->Capture(FramePath(Folder, _frame));
        _frame += 1;
        return;
    }
    EndRecording(0);
}

void TrailerRecorder::EndRecording(int exitCode) {
    _ended = true;
    const bool written = _screenShoter->Finish();
    Platform::Runtime::Current().Quit(written ? exitCode : FailedExitCode);
}

// Recording on would only film a board the script can no longer solve.
void TrailerRecorder::StopScript(const TrailerScriptError& error) {
    Platform::Log::Error("trailer: script step " + std::to_string(_step + 1) + " at " + error.what() +
                         " does not fit this level: " + error.Reason());
    _cell1.Reset();
    EndRecording(FailedExitCode);
}

}  // namespace Game
