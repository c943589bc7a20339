#pragma once

#include <cstdint>
#include <vector>

namespace Engine::Progress {

// One level of a pack: solved once and for all, and every solve time in whole seconds.
class LevelProgress {
public:
    std::int32_t Level = 0;
    bool Solved = false;
    std::vector<std::int32_t> Times;

    bool operator==(const LevelProgress&) const = default;
};

}  // namespace Engine::Progress
