#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "levels/PackNumbers.h"

namespace Engine {

// The fewest swaps that solve each level, as the level generator writes them to the resource
// "LevelPar.json": {"levelpack1":[2,3,...],...}, one array per pack, one number per level in
// level order. A pack whose array is in any way wrong gets no par at all: a wrong target is
// worse than none.
class LevelPars {
public:
    static constexpr const char* ResourcePath = "LevelPar.json";

    // How many cells each level of each pack has, in level order. A pack's array must have one
    // entry per level, and no par can exceed its level's cells.
    using LevelSizes = PackNumbers::LevelSizes;

    // Checked against the shipped pack files. Never throws: text that is not a JSON object gives
    // an empty table, a faulty pack drops that pack; each is one log line.
    static LevelPars Parse(std::string_view text);
    static LevelPars Parse(std::string_view text, const LevelSizes& sizes);

    // The shipped table, read once (again once the late files have come, if they had not:
    // ShippedRead); missing or malformed gives an empty table.
    static const LevelPars& Shipped();

    // The sizes of the shipped packs of the catalog; a pack that cannot be read is left out.
    static LevelSizes ShippedSizes() { return PackNumbers::ShippedSizes(); }

    // `level` is 1-based; none when the pack or level has no par.
    std::optional<int> For(const std::string& levelPackId, int level) const { return _pars.For(levelPackId, level); }

    bool Empty() const { return _pars.Empty(); }

    // The par of any level in play: a made level's own, a shipped one's from the shipped table.
    static std::optional<int> Of(const std::string& levelPackId, int level);

private:
    static const PackNumbers::Kind& Kind();

    PackNumbers _pars;
};

}  // namespace Engine
