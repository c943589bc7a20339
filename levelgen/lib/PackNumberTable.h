#pragma once

#include <string>
#include <vector>

namespace LevelGen {

// A number for every level, pack by pack, as the game reads them beside the packs: the pars
// (LevelPar.json) and the grades (LevelGrades.json).
class PackNumberTable {
public:
    struct Pack {
        std::string Id;
        // Level 1 first.
        std::vector<int> Numbers;
    };

    // Compact JSON, packs in the given order: {"levelpack1":[2,3,...],...}.
    static std::string ToJson(const std::vector<Pack>& packs);
};

}  // namespace LevelGen
