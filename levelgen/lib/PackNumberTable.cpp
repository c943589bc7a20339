#include "levelgen/lib/PackNumberTable.h"

namespace LevelGen {

// Pack ids are the catalog's plain names, so they need no escaping.
std::string PackNumberTable::ToJson(const std::vector<Pack>& packs) {
    std::string out = "{";
    for (const Pack& pack : packs) {
        if (out.size() > 1) {
            out += ',';
        }
        out += '"' + pack.Id + "\":[";
        for (std::size_t level = 0; level < pack.Numbers.size(); ++level) {
            out += (level > 0 ? "," : "") + std::to_string(pack.Numbers[level]);
        }
        out += ']';
    }
    return out + "}";
}

}  // namespace LevelGen
