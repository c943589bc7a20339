#pragma once

#include <cstdint>
#include <string>

namespace Engine::Progress {

// How many swaps the player has made on the level in progress, so that a resumed level keeps
// counting toward its par.
class LevelSwaps {
public:
    std::string LevelPackId;
    std::int32_t Level = 0;
    std::int32_t Swaps = 0;

    bool operator==(const LevelSwaps&) const = default;
};

}  // namespace Engine::Progress
