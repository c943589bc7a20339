#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "trials/KillPoint.h"

namespace Trials {

struct GameRun {
    // Standard output lines, all of them written before the process ended or was killed.
    std::vector<std::string> lines;
    std::string errors;  // standard error
    bool killed = false;
    bool timedOut = false;
    int exitCode = -1;  // the signal number + 128 when a signal ended it
};

// Runs the game as a child process, reading its output as it comes, and kills it with SIGKILL
// at a kill point. Writes to the store are seen as changes to the files of `dataDir`.
class GameProcess {
public:
    GameProcess(std::filesystem::path program, std::vector<std::string> arguments, std::filesystem::path errorFile,
                std::filesystem::path dataDir);

    // Without a kill point the game runs to its end; either way it is killed after `timeout`.
    GameRun Run(const std::optional<KillPoint>& kill, std::chrono::seconds timeout) const;

private:
    std::filesystem::path _program;
    std::vector<std::string> _arguments;
    std::filesystem::path _errorFile;
    std::filesystem::path _dataDir;
};

}  // namespace Trials
