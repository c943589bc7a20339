#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "levels/PackNumbers.h"

namespace Engine {

// Each shipped level's grade, 1 (easiest) .. MostGrade, on the scale every level shows, as the
// level generator writes it to the resource "LevelGrades.json": {"levelpack1":[1,2,...],...},
// one array per pack, one grade per level in level order. Written once with the packs, so the
// game never grades a level at start. A pack whose array is in any way wrong gets no grades.
class LevelGrades {
public:
    static constexpr const char* ResourcePath = "LevelGrades.json";
    static constexpr int MostGrade = 5;

    using LevelSizes = PackNumbers::LevelSizes;

    // Checked against the shipped pack files. Never throws: text that is not a JSON object gives
    // an empty table, a faulty pack drops that pack; each is one log line.
    static LevelGrades Parse(std::string_view text);
    static LevelGrades Parse(std::string_view text, const LevelSizes& sizes);

    // The shipped table, read once (again once the late files have come, if they had not:
    // ShippedRead); missing or malformed gives an empty table.
    static const LevelGrades& Shipped();

    // `level` is 1-based; none when the pack or level has no grade.
    std::optional<int> For(const std::string& levelPackId, int level) const { return _grades.For(levelPackId, level); }

    bool Empty() const { return _grades.Empty(); }

    // The grade of any level in play: a made level's own, a shipped one's from the shipped
    // table; none when it has no grade.
    static std::optional<int> Of(const std::string& levelPackId, int level);

private:
    static const PackNumbers::Kind& Kind();

    PackNumbers _grades;
};

}  // namespace Engine
