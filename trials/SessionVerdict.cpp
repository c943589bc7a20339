/*
 * Judges a killed session from store snapshots: what was stored before it, what its kill left, and
 * what the next start made of that. The marker lines the session printed serve as evidence, so the
 * checks after the kill set them against the two snapshots on either side of it. The checks after
 * the resume work from the killed snapshot alone and derive from it the exact state the next start
 * should store. The helpers append readable lines to a shared `faults` vector and the snapshots
 * are not altered, so one failed check does not hide the next.
 */
#include "trials/SessionVerdict.h"

#include <map>
#include <sstream>

#include "levels/LevelPackLoader.h"
#include "levels/LevelPacks.h"
#include "play/LevelState.h"
#include "trials/BoardModel.h"

namespace Trials {

namespace {

using Engine::LevelSaveState::LevelSaveState;

// Splits on whitespace; runs of blanks give no empty words, and a blank line gives an empty
// vector.
std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// "phase solved levelpack1 3" and the like: the words after the phase name.
std::vector<std::vector<std::string>> Markers(const std::vector<std::string>& lines, const std::string& phase) {
    std::vector<std::vector<std::string>> found;
    for (const auto& line : lines)
        if (SessionScript::PhaseOf(line) == phase) {
            // The first two words are dropped, so a matching line must have at least two. One with
            // exactly two yields an empty entry, which still counts as a marker.
            auto words = Words(line);
            found.emplace_back(words.begin() + 2, words.end());
        }
    return found;
}

std::string Level(const std::string& packId, int level) { return packId + " " + std::to_string(level); }

// Stored solves may exceed the markers but not fall short, since a kill can land after a solve is
// stored and before its marker is out. With 2 times before and 2 markers, 4 are expected: 3 is a
// fault, 5 passes.
void CheckSolves(const StoreSnapshot& before, const StoreSnapshot& after, const std::vector<std::string>& lines,
                 std::vector<std::string>& faults) {
    std::map<std::pair<std::string, int>, std::size_t> solvedNow;
    for (const auto& words : Markers(lines, "solved"))
        if (words.size() == 2) ++solvedNow[{words[0], std::stoi(words[1])}];
    // Levels solved earlier join with a count of 0, so their loss is noticed even if this session
    // never touched them. `try_emplace` leaves a count already taken from the markers as it is.
    for (const auto& pack : before.progress.LevelPacksProgress)
        for (const auto& level : pack.LevelsProgress)
            if (level.Solved) solvedNow.try_emplace({pack.LevelPackId, level.Level}, 0);
    for (const auto& [level, times] : solvedNow) {
        const auto& [packId, number] = level;
        const std::size_t expected = before.SolveCount(packId, number) + times;
        if (!after.IsSolved(packId, number))
            faults.push_back("the solve of " + Level(packId, number) + " is not in the store");
        else if (after.SolveCount(packId, number) < expected)
            faults.push_back(Level(packId, number) + " keeps " + std::to_string(after.SolveCount(packId, number)) +
                             " solve times, " + std::to_string(expected) + " were stored");
    }
}

// Only once the start-up has run (the first marker is written on the first frame).
void CheckStartAndHints(const StoreSnapshot& before, const StoreSnapshot& after, const std::vector<std::string>& lines,
                        std::vector<std::string>& faults) {
    if (Markers(lines, "menu").empty()) return;
    if (after.timesRun < before.timesRun + 1)
        faults.push_back("\"times_run\" is " + std::to_string(after.timesRun) + " after a start on " +
                         std::to_string(before.timesRun));
    // The first start ever adds 3 hints: a store with 0 runs and 0 hints starts at 3, one with 1
    // run and 2 hints stays at 2.
    const int start = before.hintCount + (before.timesRun == 0 ? 3 : 0);
    // A paid "hint" marks the request and a paid "hinted" the completed hint, so a kill between
    // them leaves the true cost open. The two counts bound it: from 3 hints, with 2 pressed and 1
    // spent, the store may hold 1 or 2.
    int spent = 0, pressed = 0;
    for (const auto& words : Markers(lines, "hinted")) spent += !words.empty() && words[0] == "paid";
    for (const auto& words : Markers(lines, "hint")) pressed += !words.empty() && words[0] == "paid";
    if (after.hintCount > start - spent || after.hintCount < start - pressed)
        faults.push_back("\"hint_count\" is " + std::to_string(after.hintCount) + "; " + std::to_string(start) +
                         " at the start, " + std::to_string(spent) + " to " + std::to_string(pressed) + " spent");
}

std::optional<Engine::LevelPack::LevelPack> FindPack(const std::string& id) {
    for (const auto& pack : Engine::LevelPack::LevelPacks::GetLevelPacks())
        if (pack.Id == id) return pack;
    return std::nullopt;
}

// A start from the file layout stores exactly this.
LevelSaveState FreshBoard(const std::string& packId, int number) {
    // Level numbers start at 1 but the loader's index starts at 0, so level 1 loads index 0.
    LevelSaveState state{packId, number, {}};
    for (const auto& cell : Engine::LevelPack::LevelPackLoader::Load(packId, number - 1).Cells)
        state.Hexes.push_back({cell.Id, {cell.X, cell.Y}, cell.Locked});
    return state;
}

// A kill after the last swap's save but before its check leaves a solved board; the start that
// resumes it finishes the level: one more solve, and the marker for the next level.
void CheckFinishedOnResume(const LevelEntry& entry, const StoreSnapshot& killed, const StoreSnapshot& resumed,
                           std::vector<std::string>& faults) {
    // Unlike the check after a kill, the count must match exactly: a second recording of the same
    // solve is as much a fault as none.
    const std::string name = Level(entry.pack.Id, entry.level);
    if (resumed.SolveCount(entry.pack.Id, entry.level) != killed.SolveCount(entry.pack.Id, entry.level) + 1)
        faults.push_back("the resumed solved board of " + name + " was not recorded as a solve");
    // The marker is a saved level with no cells. In a pack of 20, finishing level 19 expects a
    // marker for 20, while finishing level 20 expects no saved level at all.
    const std::optional<LevelSaveState> marker = entry.level < entry.pack.Levels
                                                     ? std::optional(LevelSaveState{entry.pack.Id, entry.level + 1, {}})
                                                     : std::nullopt;
    if (resumed.saveState != marker)
        faults.push_back("the resumed solved board of " + name + " left the saved level " +
                         resumed.saveStateText.value_or("absent") + " instead of the next level's marker");
}

}  // namespace

std::vector<std::string> SessionVerdict::SavedLevel(const StoreSnapshot& store) {
    if (!store.saveState) return {};
    const LevelSaveState& save = *store.saveState;
    const auto pack = FindPack(save.LevelPackId);
    // Returns at once, because the checks below look up the level's predecessor and load its
    // layout, which needs a level between 1 and the pack's count.
    if (!pack || save.Level < 1 || save.Level > pack->Levels)
        return {"the saved level " + Level(save.LevelPackId, save.Level) + " is no level of the catalog"};
    std::vector<std::string> faults;
    const std::string name = Level(save.LevelPackId, save.Level);
    // Only a solve opens the way to the next level, and the solve is stored first.
    if (save.Level > 1 && !store.IsSolved(save.LevelPackId, save.Level - 1))
        faults.push_back("the saved level " + name + " is saved while the level before it is not solved");
    // A save without cells just names the level to start, so there is no board to fit to the
    // layout.
    if (save.Hexes.empty()) return faults;
    auto level = Engine::LevelPack::LevelPackLoader::Load(save.LevelPackId, save.Level - 1);
    if (!Game::Play::LevelState::Restored(level, save))
        faults.push_back("the saved board does not fit " + name + ": " + store.saveStateText.value_or(""));
    return faults;
}

// Sums the differences over the levels in `after`, so a level that lost a time counts negative and
// one missing from `after` counts nothing. The sizes are cast before subtracting because unsigned
// 1 - 2 would wrap instead of giving -1.
int SessionVerdict::SolvesAdded(const StoreSnapshot& before, const StoreSnapshot& after) {
    int added = 0;
    for (const auto& pack : after.progress.LevelPacksProgress)
        for (const auto& level : pack.LevelsProgress)
            added += static_cast<int>(level.Times.size()) -
                     static_cast<int>(before.SolveCount(pack.LevelPackId, level.Level));
    return added;
}

int SessionVerdict::SolvesMarked(const std::vector<std::string>& lines) {
    return static_cast<int>(Markers(lines, "solved").size());
}

std::vector<std::string> SessionVerdict::AfterKill(const StoreSnapshot& before, const StoreSnapshot& after,
                                                   const std::vector<std::string>& lines) {
    // Starts from what reading the store already reported, so those problems count as faults too.
    std::vector<std::string> faults = after.problems;
    CheckSolves(before, after, lines, faults);
    CheckStartAndHints(before, after, lines, faults);
    for (auto& fault : SavedLevel(after)) faults.push_back(std::move(fault));
    return faults;
}

std::vector<std::string> SessionVerdict::AfterResume(const StoreSnapshot& killed, const GameRun& run,
                                                     const StoreSnapshot& resumed) {
    std::vector<std::string> faults;
    if (run.timedOut) faults.push_back("the start after the kill did not end");
    if (run.exitCode != 0) faults.push_back("the start after the kill exited with " + std::to_string(run.exitCode));
    if (!run.errors.empty()) faults.push_back("the start after the kill reported: " + run.errors);
    for (const auto& problem : resumed.problems) faults.push_back("after the start: " + problem);
    // A resume spends no hints, so the count must be exact. The 3 first-run hints are still due if
    // the kill came before any run was counted.
    if (resumed.hintCount != killed.hintCount + (killed.timesRun == 0 ? 3 : 0))
        faults.push_back("the start after the kill changed \"hint_count\" from " + std::to_string(killed.hintCount) +
                         " to " + std::to_string(resumed.hintCount));
    // Taken from the killed store, since the resumed one already shows the outcome of the start
    // being judged.
    const LevelEntry entry = SessionScript::EntryFor(killed);
    // A solved board is the one case where the start must change the progress, so it returns
    // before the comparison that demands unchanged progress text.
    if (entry.restored && BoardModel(entry.board).IsSolved()) {
        CheckFinishedOnResume(entry, killed, resumed, faults);
        return faults;
    }
    if (resumed.progressText != killed.progressText) faults.push_back("the start after the kill changed the progress");
    // The saved level should stay as the kill left it, except when the start goes straight into a
    // level with no board to restore: then the file layout replaces it. A start through the level
    // menu leaves it alone.
    std::optional<LevelSaveState> expected = killed.saveState;
    if (!entry.throughLevelMenu && !entry.restored) expected = FreshBoard(entry.pack.Id, entry.level);
    if (resumed.saveState != expected)
        faults.push_back("the start after the kill left the saved level " + resumed.saveStateText.value_or("absent") +
                         "; expected " + (entry.restored ? "the resumed board unchanged" : "the level's fresh board"));
    return faults;
}

}  // namespace Trials
