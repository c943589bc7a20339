#pragma once

#include <string>

#include "tests/damaged/StoreRun.h"

namespace DamagedTests {

// What the checks may expect of a run.
struct Expectations {
    Visit visit;
    bool baselineKept = true;  // the seeded returning player's values are still there
    std::string damagedKey;    // left to the case's own check; empty: none
};

// Reopens the file after a run with the game's own store and checks every key the game keeps:
// the file opens without a report, counts are not negative, volumes lie in 0..1, stored JSON
// and times read back with the game's readers, the level played is in "save_state", and the
// statistics counters went on counting.
class StoreChecks {
public:
    static void ExpectSound(const StoreRun& run, const Expectations& expect);
};

}  // namespace DamagedTests
