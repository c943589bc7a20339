#include "game/GameController.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "ads/InterstitialAdDisplayer.h"
#include "board/HexGrid.h"
#include "board/HexGridContainer.h"
#include "engine/GameEngine.h"
#include "game/FinishPlacement.h"
#include "game/FinishedLayer.h"
#include "game/MenuBar.h"
#include "game/NextLevelButton.h"
#include "game/TouchController.h"
#include "game/UndoController.h"
#include "levels/LevelGrades.h"
#include "levels/LevelPackError.h"
#include "levels/LevelPackLoader.h"
#include "levels/LevelPacks.h"
#include "levels/MadeLevelShelf.h"
#include "levels/TutorialLevels.h"
#include "menus/GradeMark.h"
#include "menus/SafeAreaAdjuster.h"
#include "platform/GameObject.h"
#include "platform/LastingStorage.h"
#include "platform/LateFiles.h"
#include "platform/Log.h"
#include "platform/PreferencesStore.h"
#include "platform/Services.h"
#include "platform/Time.h"
#include "platform/ads/AdSdk.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "progress/EarnedHints.h"
#include "progress/LevelSaveStateSaver.h"
#include "progress/LevelSwapsSaver.h"
#include "progress/MadeLevelResults.h"
#include "progress/PerfectLevels.h"
#include "stats/StatsSender.h"

namespace Game {

namespace {
using Engine::LevelSaveState::LevelSaveState;
using Engine::LevelSaveState::LevelSaveStateSaver;
using Engine::Progress::LevelSwapsSaver;
}  // namespace

GameController::GameController() = default;
GameController::~GameController() = default;

void GameController::Awake() {
    _gameEngine = Engine::GameEngine::Get();
    _audioController = _gameEngine ? _gameEngine->Audio.Get() : nullptr;
    _navigator = _gameEngine;
    _interstitialAdDisplayer = Engine::Ad::InterstitialAdDisplayer::Get();
    _statsSender = StatsClient::StatsSender::Get();
    if (!_gameEngine) return;
    _gameEngine->HostLevels(*this);
    _screenOnBack = _gameEngine->BackStack.Push([this] { OnMenuButtonClick(); });
    _session.BlockWhile([engine = _gameEngine] { return engine->GamePlayBlocked(); });
}

void GameController::Update() { _time += Platform::Time::DeltaTime(); }

// A made level's board slot holds only a board of the level on the shelf (it is emptied
// whenever a new level is made there), so a made level resumes whatever board it holds.
void GameController::StartLevel(const Engine::LevelPack::LevelPack& levelPack, int level) {
    _levelPack = levelPack;
    _level = level;
    StartLevel(Engine::LevelPack::MadeLevelPack::IsMade(levelPack.Id) &&
               LevelSaveStateSaver::Load(Platform::Services::Preferences(), levelPack.Id).has_value());
}

bool GameController::StartSavedLevel() {
    auto& store = Platform::Services::Preferences();
    const auto save = LevelSaveStateSaver::Load(store);
    if (!save) return false;
    const auto packs = Engine::LevelPack::LevelPacks::GetLevelPacks();
    const auto pack =
        std::find_if(packs.begin(), packs.end(), [&](const auto& p) { return p.Id == save->LevelPackId; });
    if (pack == packs.end() || save->Level < 1 || save->Level > pack->Levels) {
        // From the packs' slot, whatever pack the damaged state names.
        DeleteSavedState({});
        return false;
    }
    _levelPack = *pack;
    _level = save->Level;
    StartLevel(!save->Hexes.empty());
    return true;
}

// A level whose file cannot be read does not start: the board, the header and everything
// stored stay as they were.
void GameController::StartLevel(bool saved) {
    if (Platform::LateFiles::Pending()) {
        StartCoroutine(StartLevelOnceFilesArrive(saved));
        return;
    }
    const bool restore = saved && !Engine::LevelPack::TutorialLevels::Contains(_levelPack->Id, _level);
    auto loaded = LoadLevel(restore);
    if (!loaded) {
        ShowLoadError();
        return;
    }
    if (NextLevelButton) NextLevelButton->Hide();
    if (LevelLabel) LevelLabel->SetText(LevelTitle());
    if (GradeMark) GradeMark->SetGrade(HeaderGrade());
    if (LoadErrorPanel) LoadErrorPanel->SetActive(false);
    const std::optional<int> par = UndoController ? UndoController->ParOf(*_levelPack, _level) : std::nullopt;
    _session.Start(std::move(loaded->state), par, loaded->restored ? StoredSwaps() : 0);
    _finishCardOnBack.Release();
    SetTouchEnabled(true);
    BuildBoard(_session.State().LaidOut(std::move(loaded->file)));
    if (UndoController) UndoController->OnLevelStarted();
    _time = 0;
    if (TutorialController) TutorialController->OnLevelStarted(*_levelPack, _level);
    // A start from the file layout (also after a saved state that did not fit) is resumable at once.
    if (!loaded->restored) SaveLevelState();
    // A game that ended between the last swap's save and its check left a solved board: finish
    // it now, or it could only be finished by unsolving it first.
    else
        CheckSolution();
}

// The browser downloads the bigger level packs after the first picture; every pack is read
// when the first level starts (the pars), so no level starts before they are all in.
Platform::Coroutine GameController::StartLevelOnceFilesArrive(bool saved) {
    co_await Platform::WaitUntil([] { return !Platform::LateFiles::Pending(); });
    StartLevel(saved);
}

std::optional<GameController::LoadedLevel> GameController::LoadLevel(bool saved) {
    std::optional<Engine::LevelPack::Level> file;
    try {
        file = Engine::LevelPack::LevelPackLoader::Load(_levelPack->Id, _level - 1);
    } catch (const Engine::LevelPack::LevelPackError& e) {
        Platform::Log::Error(e.what());
        return std::nullopt;
    }
    const auto save =
        saved ? LevelSaveStateSaver::Load(Platform::Services::Preferences(), _levelPack->Id) : std::nullopt;
    if (save) {
        if (auto restored = Play::LevelState::Restored(*file, *save))
            return LoadedLevel{std::move(*file), std::move(*restored), true};
        if (_statsSender) _statsSender->Event("corrupted_save");
    }
    Play::LevelState state(*file);
    return LoadedLevel{std::move(*file), std::move(state), false};
}

std::optional<int> GameController::StoredSwaps() const {
    const auto stored = LevelSwapsSaver::Load(Platform::Services::Preferences(), _levelPack->Id);
    if (!stored || stored->LevelPackId != _levelPack->Id || stored->Level != _level) return std::nullopt;
    return stored->Swaps;
}

void GameController::BuildBoard(const Engine::LevelPack::Level& level) {
    // A Game scene without a board (scene-flow tests) only keeps track of the level.
    if (!HexGrid || !HexGridContainer) return;
    HexGrid->EmptyGrid();
    HexGrid->LoadGrid(level);
    HexGridContainer->AdjustGridContainer();
    HexGrid->LevelStarted();
}

// The only way on is back to the level menu.
void GameController::ShowLoadError() {
    SetTouchEnabled(false);
    if (NextLevelButton) NextLevelButton->Hide();
    if (LoadErrorPanel) LoadErrorPanel->SetActive(true);
}

void GameController::SetTouchEnabled(bool enabled) {
    if (TouchController) TouchController->SetEnabled(enabled);
}

bool GameController::IsLastLevel() const { return _level == _levelPack->Levels; }

void GameController::SaveLevelState() {
    if (_session.Finished() || !_session.Started() || !_levelPack || !HexGrid) return;
    const LevelSaveState state{_levelPack->Id, _level, _session.State().SavedHexes()};
    auto& store = Platform::Services::Preferences();
    // The count goes into the board state's commit; a count that is not known is not stored,
    // so that a later resume cannot take it for a true one either.
    if (_session.SwapsKnown())
        LevelSwapsSaver::Write(store, {_levelPack->Id, _level, _session.Swaps()});
    else
        LevelSwapsSaver::Delete(store, _levelPack->Id);
    LevelSaveStateSaver::Save(store, state);
}

void GameController::CheckSolution() {
    // A Game scene without a board (scene-flow tests) never finishes a level.
    if (_session.Finished() || !_session.Started() || !HexGrid) return;
    if (_session.State().IsSolved()) FinishLevel();
}

void GameController::LayOutAgain() {
    if (const Platform::Canvas* canvas = LevelLabel ? Platform::Canvas::Of(LevelLabel->GetGameObject()) : nullptr)
        Engine::SafeAreaAdjuster::ApplyUnder(canvas->GetGameObject());
    if (FinishPlacement) FinishPlacement->Place();
    if (!HexGrid || !HexGridContainer) return;
    HexGridContainer->FitToScreenAgain();
    HexGrid->FitArtToScreen();
    if (TutorialController) TutorialController->LayOutAgain();
}

void GameController::FinishLevel() {
    // The solve and the marker of the next level go to disk in one commit: a game ended between
    // the two would otherwise record the solve again when the solved board is resumed.
    const Platform::PreferencesStore::Batch together(Platform::Services::Preferences());
    _session.Finish();
    Platform::LastingStorage::AskToKeep();
    if (_interstitialAdDisplayer) _interstitialAdDisplayer->LevelSolved();
    if (_audioController) _audioController->PlaySolved();
    SetTouchEnabled(false);
    if (FinishedLayer) FinishedLayer->StartLevelFinishedAnimation();
    if (HexGrid) HexGrid->StartLevelFinishedAnimation();
    if (NextLevelButton) {
        NextLevelButton->SetLastLevel(IsLastLevel() &&
                                      _levelPack->Id != Engine::LevelPack::MadeLevelPack::EndlessPackId);
        NextLevelButton->Show();
    }
    if (_gameEngine) _finishCardOnBack = _gameEngine->BackStack.Push([this] { OnNextLevelClick(); });
    // Once the card and the button are up, where the screen's shape has put them.
    if (FinishPlacement) FinishPlacement->Place();
    if (HexGridContainer && HexGrid) HexGridContainer->LeaveRoomForFinish();
    RecordResult();
    if (_statsSender) _statsSender->Event("level_finished", {{"level", LevelName(*_levelPack, _level)}});
    if (IsLastLevel())
        DeleteSavedState(_levelPack->Id);
    else
        SaveLevelStateNextLevel();
}

// The solve time joins the level's times; the overlay shows it beside the best of them and the
// perfect mark, earned now or on an earlier solve.
void GameController::RecordResult() {
    const std::int32_t time = SolveTime(_time);
    if (const auto* made = Engine::LevelPack::MadeLevelShelf::Find(_levelPack->Id)) {
        RecordMadeResult(*made, time);
        return;
    }
    std::int32_t best = time;
    bool earnedHint = false;
    if (_gameEngine && _gameEngine->ProgressManager) {
        Engine::ProgressManager& progress = *_gameEngine->ProgressManager;
        const bool firstSolve = !progress.IsLevelSolved(*_levelPack, _level);
        progress.Solve(*_levelPack, _level, time);
        earnedHint = firstSolve && EarnHint();
        const auto& times = progress.GetLevelProgress(*_levelPack, _level).Times;
        best = *std::min_element(times.begin(), times.end());
    }
    Engine::Progress::PerfectLevels perfect(Platform::Services::Preferences());
    if (_session.SolvedPerfectly()) perfect.Award(_levelPack->Id, _level);
    if (FinishedLayer) FinishedLayer->ShowResult(time, best, perfect.Has(_levelPack->Id, _level), earnedHint);
}

// A made level is played once for its kind's record; its perfect mark is this solve's alone, as
// the next level of its kind is another level under the same pack id.
void GameController::RecordMadeResult(const Engine::LevelPack::MadeLevelPack& made, std::int32_t time) {
    const auto result = Engine::Progress::MadeLevelResults::Record(Platform::Services::Preferences(), made, time);
    const bool earnedHint = result.FirstSolve && _gameEngine && EarnHint();
    const bool perfect = _session.SolvedPerfectly();
    if (FinishedLayer) FinishedLayer->ShowResult(time, result.BestSeconds, perfect, earnedHint);
}

// Where no ad network offers hints, first solves earn them; this runs inside the solve's commit.
bool GameController::EarnHint() {
    if (Platform::AdSdk::Network() || !_gameEngine->HintCountManager) return false;
    return Engine::EarnedHints(Platform::Services::Preferences(), *_gameEngine->HintCountManager).CountFirstSolve();
}

// The marker holds no board, so no count belongs to it.
void GameController::SaveLevelStateNextLevel() {
    auto& store = Platform::Services::Preferences();
    LevelSwapsSaver::Delete(store);
    LevelSaveStateSaver::Save(store, {_levelPack->Id, _level + 1, {}});
}

void GameController::DeleteSavedState(const std::string& levelPackId) {
    auto& store = Platform::Services::Preferences();
    LevelSwapsSaver::Delete(store, levelPackId);
    LevelSaveStateSaver::Delete(store, levelPackId);
}

// A recorded trailer shows no grade, as it shows no swap count.
int GameController::HeaderGrade() const {
    const bool trailer = UndoController && UndoController->RecordingTrailer;
    return trailer ? 0 : Engine::LevelGrades::Of(_levelPack->Id, _level).value_or(0);
}

// A made level's pack name names the level itself.
std::string GameController::LevelTitle() const {
    if (Engine::LevelPack::MadeLevelPack::IsMade(_levelPack->Id)) return _levelPack->Name;
    return _levelPack->Name + " " + std::to_string(_level);
}

std::string GameController::LevelName(const Engine::LevelPack::LevelPack& levelPack, int level) {
    std::string number = std::to_string(level);
    if (number.size() < 3) number.insert(0, 3 - number.size(), '0');
    return levelPack.Id + " / " + number;
}

std::int32_t GameController::SolveTime(float seconds) { return static_cast<std::int32_t>(std::floor(seconds)); }

void GameController::PlayClick() {
    if (_audioController) _audioController->PlayClickUi();
}

// One way on per solve, however often the button is pressed.
void GameController::OnNextLevelClick() {
    if (!_session.Finished() || _movingOn) return;
    PlayClick();
    _movingOn = true;
    StartCoroutine(NextLevelCoroutine());
}

Platform::Coroutine GameController::NextLevelCoroutine() {
    if (_interstitialAdDisplayer && _interstitialAdDisplayer->ShouldBeShown()) {
        _interstitialAdDisplayer->Show();
        while (_interstitialAdDisplayer->Showing) co_await Platform::NextFrame();
    }
    if (IsLastLevel()) {
        MoveOnFromLastLevel();
        co_return;
    }
    if (FinishedLayer) FinishedLayer->Hide();
    if (NextLevelButton) NextLevelButton->Hide();
    ++_level;
    _movingOn = false;
    StartLevel(false);
}

// A made level's kind decides what comes after it: the next fresh level, or the main menu.
void GameController::MoveOnFromLastLevel() {
    if (Engine::LevelPack::MadeLevelPack::IsMade(_levelPack->Id)) {
        if (_navigator) _navigator->MoveOnFromMadeLevel(*_levelPack);
    } else if (_navigator) {
        _navigator->OpenLevelMenu();
    }
}

void GameController::OnMenuButtonClick() {
    PlayClick();
    OpenMenuBar();
}

void GameController::OnLevelMenuClick() {
    PlayClick();
    if (_navigator) _navigator->OpenLevelMenu();
}

void GameController::OpenMenuBar() {
    if (!MenuBar || MenuBar->GetGameObject().ActiveSelf()) return;
    StartCoroutine(ShowMenuBarCoroutine());
}

Platform::Coroutine GameController::ShowMenuBarCoroutine() {
    // Touch comes back only if the menu took it: a solved board must not take a swap or finish
    // again, and a tutorial step that waits for the hint button must not be skipped by a swap.
    const bool touchWasEnabled = TouchController && TouchController->Enabled();
    SetTouchEnabled(false);
    MenuBar->Show();
    co_await Platform::WaitUntil([this] { return !MenuBar || MenuBar->CanResumeGame; });
    if (touchWasEnabled && !_session.Finished()) SetTouchEnabled(true);
}

}  // namespace Game
