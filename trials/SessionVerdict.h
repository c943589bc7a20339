#pragma once

#include <string>
#include <vector>

#include "trials/GameProcess.h"
#include "trials/SessionScript.h"
#include "trials/StoreSnapshot.h"

namespace Trials {

// What a store must hold after a session was killed, and what the next start must do with it.
// Each check returns one line per fault found; none when all is well.
class SessionVerdict {
public:
    // `before` is the store the session started on, `after` the one its kill left, `lines` what
    // it wrote before it died. Every solve, hint and start that came out as a marker is stored;
    // nothing stored before is lost; the saved level is one the game can resume.
    static std::vector<std::string> AfterKill(const StoreSnapshot& before, const StoreSnapshot& after,
                                              const std::vector<std::string>& lines);
    // The saved level, if any, is valid for its level and consistent with the progress.
    static std::vector<std::string> SavedLevel(const StoreSnapshot& store);
    // How many solve times `after` holds beyond those of `before`.
    static int SolvesAdded(const StoreSnapshot& before, const StoreSnapshot& after);
    // How many solves came out as markers.
    static int SolvesMarked(const std::vector<std::string>& lines);
    // The start after the kill: `killed` is the store the kill left, `run` the start that
    // resumed from it, `resumed` what that start stored.
    static std::vector<std::string> AfterResume(const StoreSnapshot& killed, const GameRun& run,
                                                const StoreSnapshot& resumed);
};

}  // namespace Trials
