#pragma once

#include <cstdint>
#include <string_view>

#include "levels/Level.h"

namespace Engine::LevelPack {

class LevelPackLoader {
public:
    // Reads "LevelPacks/" + levelPackId again on every call; level is the 0-based index. A made
    // level on the shelf is its pack's only level.
    // Throws LevelPackError.
    static Level Load(std::string_view levelPackId, std::int32_t level);
};

}  // namespace Engine::LevelPack
