#include "levels/LevelGrades.h"

#include "levels/MadeLevelShelf.h"
#include "levels/ShippedRead.h"

namespace Engine {

const PackNumbers::Kind& LevelGrades::Kind() {
    static const PackNumbers::Kind kind{ResourcePath, "grade", 1, [](int) { return std::int64_t{MostGrade}; }};
    return kind;
}

LevelGrades LevelGrades::Parse(std::string_view text) { return Parse(text, PackNumbers::ShippedSizes()); }

LevelGrades LevelGrades::Parse(std::string_view text, const LevelSizes& sizes) {
    LevelGrades table;
    table._grades = PackNumbers::Parse(text, sizes, Kind());
    return table;
}

const LevelGrades& LevelGrades::Shipped() {
    static LevelGrades shipped;
    static ShippedRead read;
    if (read.Due()) {
        read.Reading();
        shipped._grades = PackNumbers::Load(Kind());
    }
    return shipped;
}

std::optional<int> LevelGrades::Of(const std::string& levelPackId, int level) {
    if (const LevelPack::MadeLevelPack* made = LevelPack::MadeLevelShelf::Find(levelPackId))
        return level == 1 ? std::optional<int>(made->Grade) : std::nullopt;
    return Shipped().For(levelPackId, level);
}

}  // namespace Engine
