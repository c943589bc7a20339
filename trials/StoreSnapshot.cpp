/*
 * Takes a picture of a data folder by reading a copy of it twice, first straight through SQLite
 * and then through the game's own store and deserializers. Read drives the order: copy, raw
 * values, game values, then one comparison per key. Whatever goes wrong on the way becomes a line
 * in problems instead of an exception where stored text fails to parse, so one bad value does not
 * hide the others. The level queries at the end work on the parsed progress alone and never go
 * back to the file.
 */
#include "trials/StoreSnapshot.h"

#include <map>
#include <stdexcept>

#include "platform/PreferencesStore.h"
#include "progress/LevelSaveStateSaver.h"
#include "progress/LevelSaveStateSerializer.h"
#include "progress/ProgressSaver.h"
#include "progress/ProgressSerializer.h"
#include "tests/support/StoredValue.h"

namespace Trials {

namespace fs = std::filesystem;

namespace {

constexpr const char* HintCountKey = "hint_count";
constexpr const char* TimesRunKey = "times_run";

// The pointer leads into `progress` itself, so it holds only while that object lives unchanged.
// Null means that no pack with this id has a record of the level.
const Engine::Progress::LevelProgress* FindLevel(const Engine::Progress::GameProgress& progress,
                                                 const std::string& packId, int level) {
    for (const auto& pack : progress.LevelPacksProgress) {
        if (pack.LevelPackId != packId) continue;
        // The first record of a level answers, as in the game.
        for (const auto& entry : pack.LevelsProgress)
            if (entry.Level == level) return &entry;
    }
    return nullptr;
}

bool HasMovedAsideFile(const fs::path& folder) {
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().starts_with(std::string(StoreSnapshot::FileName) + ".corrupt-"))
            return true;
    return false;
}

}  // namespace

// The target is emptied first, because a journal left from an earlier copy could otherwise be
// applied to the new database file. A missing source leaves an empty folder, which Read then
// reports as fileExisted false.
void StoreSnapshot::CopyFolder(const fs::path& from, const fs::path& to) {
    fs::remove_all(to);
    fs::create_directories(to);
    if (fs::exists(from)) fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

StoreSnapshot StoreSnapshot::Read(const fs::path& dataDir, const fs::path& scratch) {
    CopyFolder(dataDir, scratch);
    StoreSnapshot snapshot;
    const fs::path file = scratch / FileName;
    snapshot.fileExisted = fs::exists(file);
    if (!snapshot.fileExisted) return snapshot;
    // SQLite's own view of the killed file first, before the game's store touches it.
    std::map<std::string, std::optional<std::string>> raw;
    for (const char* key : {Engine::Progress::ProgressSaver::Key, Engine::LevelSaveState::LevelSaveStateSaver::Key,
                            HintCountKey, TimesRunKey})
        raw[key] = Testing::StoredValue::Read(file, key);
    snapshot.ReadThroughGame(file);
    // This has to follow ReadThroughGame, since opening the store is what can move the file aside.
    if (HasMovedAsideFile(scratch))
        snapshot.problems.push_back("the game's store found the file unusable and moved it aside");
    snapshot.CompareWithSqlite(file, Engine::Progress::ProgressSaver::Key, raw[Engine::Progress::ProgressSaver::Key]);
    snapshot.CompareWithSqlite(file, Engine::LevelSaveState::LevelSaveStateSaver::Key,
                               raw[Engine::LevelSaveState::LevelSaveStateSaver::Key]);
    snapshot.CompareWithSqlite(file, HintCountKey, raw[HintCountKey]);
    snapshot.CompareWithSqlite(file, TimesRunKey, raw[TimesRunKey]);
    return snapshot;
}

// Each text is kept before it is parsed. When parsing throws, the comparison with SQLite can still
// use the text, while progress or saveState stays at its default.
void StoreSnapshot::ReadThroughGame(const fs::path& file) {
    Platform::PreferencesStore store(file);
    if (store.HasKey(Engine::Progress::ProgressSaver::Key)) {
        progressText = store.GetString(Engine::Progress::ProgressSaver::Key);
        try {
            progress = Engine::Progress::ProgressSerializer::Deserialize(*progressText);
        } catch (const std::exception& e) {
            problems.push_back(std::string("stored progress is unreadable: ") + e.what());
        }
    }
    if (store.HasKey(Engine::LevelSaveState::LevelSaveStateSaver::Key)) {
        saveStateText = store.GetString(Engine::LevelSaveState::LevelSaveStateSaver::Key);
        try {
            // An empty text counts as no saved level: saveState stays unset and no problem is
            // noted.
            if (!saveStateText->empty())
                saveState = Engine::LevelSaveState::LevelSaveStateSerializer::Deserialize(*saveStateText);
        } catch (const std::exception& e) {
            problems.push_back(std::string("stored level state is unreadable: ") + e.what());
        }
    }
    hintCount = store.GetInt(HintCountKey);
    timesRun = store.GetInt(TimesRunKey);
}

// The store must give back what SQLite itself finds in the file: a store that fell back to
// memory, or lost a committed value in recovery, reads differently.
void StoreSnapshot::CompareWithSqlite(const fs::path& file, const std::string& key,
                                      const std::optional<std::string>& raw) {
    std::optional<std::string> seen;
    if (key == HintCountKey) {
        // An int cannot show that its key is absent, so absence is taken from `raw`. With "3" in
        // the file, a hintCount of 3 matches and a hintCount of 0 gives "0" and a problem line;
        // with no row, both sides are empty and agree.
        seen = raw ? std::optional(std::to_string(hintCount)) : std::nullopt;
    } else if (key == TimesRunKey) {
        seen = raw ? std::optional(std::to_string(timesRun)) : std::nullopt;
    } else {
        seen = key == Engine::Progress::ProgressSaver::Key ? progressText : saveStateText;
    }
    // Comparing the optionals keeps an absent value apart from a stored empty text: the two differ
    // and are reported.
    if (seen != raw)
        problems.push_back("the game's store reads \"" + key + "\" as " + seen.value_or("nothing") + " but " +
                           file.filename().string() + " holds " + raw.value_or("nothing"));
}

// A level without a record counts as unsolved.
bool StoreSnapshot::IsSolved(const std::string& packId, int level) const {
    const auto* entry = FindLevel(progress, packId, level);
    return entry && entry->Solved;
}

std::size_t StoreSnapshot::SolveCount(const std::string& packId, int level) const {
    const auto* entry = FindLevel(progress, packId, level);
    return entry ? entry->Times.size() : 0;
}

}  // namespace Trials
