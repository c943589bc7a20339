#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// One whole number for each level of each pack, as the level generator writes them beside the
// packs: {"levelpack1":[2,3,...],...}, one array per pack in level order. A pack whose array is
// in any way wrong gets no numbers at all: a wrong one is worse than none.
class PackNumbers {
public:
    // How many cells each level of each pack has, in level order. A pack's array must have one
    // entry per level.
    using LevelSizes = std::map<std::string, std::vector<int>, std::less<>>;

    // What the numbers are: the resource they come from and what one is called, for the log;
    // the range a level's number must lie in, given the level's cells.
    struct Kind {
        std::string_view ResourcePath;
        std::string_view Noun;
        std::int64_t Least = 0;
        std::function<std::int64_t(int cells)> Most;
    };

    // Never throws: text that is not a JSON object gives an empty table, a faulty pack drops
    // that pack; each is one log line.
    static PackNumbers Parse(std::string_view text, const LevelSizes& sizes, const Kind& kind);
    // The resource read through the platform's text resources and checked against the shipped
    // packs; missing or malformed gives an empty table.
    static PackNumbers Load(const Kind& kind);

    // The sizes of the shipped packs of the catalog; a pack that cannot be read is left out.
    static LevelSizes ShippedSizes();

    // `level` is 1-based; none when the pack or level has no number.
    std::optional<int> For(std::string_view levelPackId, int level) const;

    bool Empty() const { return _numbers.empty(); }

private:
    std::map<std::string, std::vector<int>, std::less<>> _numbers;
};

}  // namespace Engine
