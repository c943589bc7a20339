#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "progress/GameProgress.h"
#include "progress/LevelSaveState.h"

namespace Trials {

// What a data folder holds, read the way the game reads it at start: through its own
// preferences store and its own readers of the progress and the saved level. Reading may
// recover and rewrite the store's journal, so it is done on a copy of the folder.
class StoreSnapshot {
public:
    static constexpr const char* FileName = "prefs.sqlite3";

    bool fileExisted = false;
    std::optional<std::string> progressText;
    std::optional<std::string> saveStateText;
    Engine::Progress::GameProgress progress;
    std::optional<Engine::LevelSaveState::LevelSaveState> saveState;
    int hintCount = 0;
    int timesRun = 0;
    // Anything the game would have had to repair or throw away, one line each.
    std::vector<std::string> problems;

    // Copies `dataDir` to `scratch` and reads the copy.
    static StoreSnapshot Read(const std::filesystem::path& dataDir, const std::filesystem::path& scratch);
    // Copies the files of a data folder, journal included, as a killed game left them.
    static void CopyFolder(const std::filesystem::path& from, const std::filesystem::path& to);

    bool IsSolved(const std::string& packId, int level) const;
    // How many solve times are stored for a level.
    std::size_t SolveCount(const std::string& packId, int level) const;

private:
    void ReadThroughGame(const std::filesystem::path& file);
    void CompareWithSqlite(const std::filesystem::path& file, const std::string& key,
                           const std::optional<std::string>& raw);
};

}  // namespace Trials
