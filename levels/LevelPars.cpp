#include "levels/LevelPars.h"

#include "levels/MadeLevelShelf.h"
#include "levels/ShippedRead.h"

namespace Engine {

const PackNumbers::Kind& LevelPars::Kind() {
    static const PackNumbers::Kind kind{ResourcePath, "par", 0, [](int cells) { return std::int64_t{cells}; }};
    return kind;
}

LevelPars LevelPars::Parse(std::string_view text) { return Parse(text, ShippedSizes()); }

LevelPars LevelPars::Parse(std::string_view text, const LevelSizes& sizes) {
    LevelPars table;
    table._pars = PackNumbers::Parse(text, sizes, Kind());
    return table;
}

const LevelPars& LevelPars::Shipped() {
    static LevelPars shipped;
    static ShippedRead read;
    if (read.Due()) {
        read.Reading();
        shipped._pars = PackNumbers::Load(Kind());
    }
    return shipped;
}

std::optional<int> LevelPars::Of(const std::string& levelPackId, int level) {
    if (const LevelPack::MadeLevelPack* made = LevelPack::MadeLevelShelf::Find(levelPackId))
        return level == 1 ? std::optional<int>(made->Par) : std::nullopt;
    return Shipped().For(levelPackId, level);
}

}  // namespace Engine
