#include "levels/LevelPars.h"

#include <simdjson.h>

#include <exception>
#include <set>

#include "levels/LevelPacks.h"
#include "levels/MadeLevelShelf.h"
#include "platform/Log.h"
#include "platform/TextResources.h"

namespace Engine {

namespace {

using simdjson::dom::element;
using simdjson::dom::element_type;

void Report(const std::string& what) { Platform::Log::Error(std::string(LevelPars::ResourcePath) + ": " + what); }

// The copy gives the padding the parser reads past the end.
std::optional<element> ParseJson(std::string_view text, simdjson::dom::parser& parser, std::string& padded) {
    padded.reserve(text.size() + simdjson::SIMDJSON_PADDING);
    padded.assign(text);
    element root;
    if (parser.parse(padded.data(), padded.size(), false).get(root) != simdjson::SUCCESS) {
        return std::nullopt;
    }
    return root;
}

// The pack's pars, or why there are none.
std::optional<std::vector<int>> ReadPack(element value, const std::vector<int>& cells, std::string& fault) {
    simdjson::dom::array array;
    if (value.get_array().get(array) != simdjson::SUCCESS) {
        fault = "not an array";
        return std::nullopt;
    }
    std::vector<int> pars;
    for (element item : array) {
        const std::size_t level = pars.size() + 1;
        std::int64_t par = 0;
        if (item.type() != element_type::INT64 && item.type() != element_type::UINT64) {
            fault = "level " + std::to_string(level) + " is not a whole number";
            return std::nullopt;
        }
        if (item.get_int64().get(par) != simdjson::SUCCESS || par < 0) {
            fault = "level " + std::to_string(level) + " has a par out of range";
            return std::nullopt;
        }
        if (level > cells.size() || par > cells[level - 1]) {
            fault = level > cells.size() ? "more levels than the pack has"
                                         : "level " + std::to_string(level) + " has a par above its cells";
            return std::nullopt;
        }
        pars.push_back(static_cast<int>(par));
    }
    if (pars.size() != cells.size()) {
        fault = std::to_string(pars.size()) + " levels, the pack has " + std::to_string(cells.size());
        return std::nullopt;
    }
    return pars;
}

// Only the length of each level's cell list is needed. On Demand counts them without building
// the whole document, in a third of the memory a DOM parse of the biggest pack takes.
std::optional<std::vector<int>> CellsPerLevel(std::string_view packText) {
    const simdjson::padded_string padded(packText);
    simdjson::ondemand::parser parser;
    simdjson::ondemand::document document;
    simdjson::ondemand::array levels;
    if (parser.iterate(padded).get(document) != simdjson::SUCCESS ||
        document["Levels"].get_array().get(levels) != simdjson::SUCCESS) {
        return std::nullopt;
    }
    std::vector<int> cells;
    for (auto level : levels) {
        simdjson::ondemand::array levelCells;
        std::size_t count = 0;
        if (level["Cells"].get_array().get(levelCells) != simdjson::SUCCESS ||
            levelCells.count_elements().get(count) != simdjson::SUCCESS) {
            return std::nullopt;
        }
        cells.push_back(static_cast<int>(count));
    }
    return cells;
}

}  // namespace

LevelPars LevelPars::Parse(std::string_view text) { return Parse(text, ShippedSizes()); }

LevelPars LevelPars::Parse(std::string_view text, const LevelSizes& sizes) {
    simdjson::dom::parser parser;
    std::string padded;
    const std::optional<element> root = ParseJson(text, parser, padded);
    simdjson::dom::object packs;
    if (!root || root->get_object().get(packs) != simdjson::SUCCESS) {
        Report(root ? "not a JSON object" : "not JSON");
        return {};
    }
    LevelPars table;
    std::set<std::string, std::less<>> seen;
    for (simdjson::dom::key_value_pair field : packs) {
        const std::string id(field.key);
        const auto cells = sizes.find(id);
        std::string fault;
        std::optional<std::vector<int>> pars;
        if (!seen.insert(id).second) {
            fault = "named twice";
            table._pars.erase(id);
        } else if (cells == sizes.end()) {
            fault = "no such pack";
        } else {
            pars = ReadPack(field.value, cells->second, fault);
        }
        if (pars) {
            table._pars[id] = std::move(*pars);
        } else {
            Report("pack \"" + id + "\" has no par: " + fault);
        }
    }
    return table;
}

LevelPars::LevelSizes LevelPars::ShippedSizes() {
    LevelSizes sizes;
    for (const LevelPack::LevelPack& pack : LevelPack::LevelPacks::GetLevelPacks()) {
        try {
            if (auto cells = CellsPerLevel(Platform::TextResources::Load("LevelPacks/" + pack.Id))) {
                sizes[pack.Id] = std::move(*cells);
            }
        } catch (const std::exception&) {
            // Unreadable packs are reported when a level of them is loaded; here they get no par.
        }
    }
    return sizes;
}

const LevelPars& LevelPars::Shipped() {
    static const LevelPars shipped = [] {
        std::string text;
        try {
            text = Platform::TextResources::Load(ResourcePath);
        } catch (const std::exception& error) {
            Report(error.what());
            return LevelPars();
        }
        return Parse(text);
    }();
    return shipped;
}

std::optional<int> LevelPars::For(const std::string& levelPackId, int level) const {
    const auto pack = _pars.find(levelPackId);
    if (pack == _pars.end() || level < 1 || static_cast<std::size_t>(level) > pack->second.size()) {
        return std::nullopt;
    }
    return pack->second[level - 1];
}

std::optional<int> LevelPars::Of(const std::string& levelPackId, int level) {
    if (const LevelPack::MadeLevelPack* made = LevelPack::MadeLevelShelf::Find(levelPackId))
        return level == 1 ? std::optional<int>(made->Par) : std::nullopt;
    return Shipped().For(levelPackId, level);
}

}  // namespace Engine
