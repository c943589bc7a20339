#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <utility>

namespace Engine::Progress {

// Endless play, per board size and grade: the seed of the next fresh level, how many levels
// have been solved and the best solve time.
class EndlessRecord {
public:
    struct Tally {
        std::int32_t NextSeed = 0;
        std::int32_t Solved = 0;
        std::optional<std::int32_t> BestSeconds;

        bool operator==(const Tally&) const = default;
    };
    // (size, grade)
    using Kind = std::pair<int, int>;

    std::map<Kind, Tally> Kinds;

    // Taken when a level is made, so that no level of the kind is ever offered twice, even one
    // left unsolved.
    std::int32_t TakeSeed(Kind kind);
    void Solve(Kind kind, std::int32_t seconds);
    Tally Of(Kind kind) const;

    bool operator==(const EndlessRecord&) const = default;
};

}  // namespace Engine::Progress
