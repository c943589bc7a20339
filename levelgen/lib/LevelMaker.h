#pragma once

#include <chrono>
#include <memory>

#include "levelgen/lib/MadeLevels.h"
#include "levels/Level.h"

namespace LevelGen {

// A made level, ready to play.
struct MadeLevel {
    MadeLevelSpec Spec;
    Engine::LevelPack::Level Level;
    // The fewest swaps that solve it.
    int Par = 0;
    // 1 .. MadeLevels::MostGrade.
    int Grade = 1;
    // How many boards were drawn before this one was kept.
    int Attempts = 0;
};

// Makes one level a little at a time, so a caller without threads can spread the work over
// frames; a caller with a thread to spare calls Advance once with a budget that never runs out.
class LevelMaker {
public:
    explicit LevelMaker(MadeLevelSpec spec);
    ~LevelMaker();
    LevelMaker(LevelMaker&&) noexcept;
    LevelMaker& operator=(LevelMaker&&) noexcept;

    // Works for about `budget` (a step already under way is finished first); true once the
    // level is made.
    bool Advance(std::chrono::microseconds budget);
    bool Done() const;
    // Once Done.
    const MadeLevel& Result() const;

private:
    class Work;
    std::unique_ptr<Work> _work;
};

}  // namespace LevelGen
