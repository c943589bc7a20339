#include "levels/PackNumbers.h"

#include <simdjson.h>

#include <exception>
#include <set>

#include "levels/LevelPacks.h"
#include "platform/Log.h"
#include "platform/TextResources.h"

namespace Engine {

namespace {

using simdjson::dom::element;
using simdjson::dom::element_type;

void Report(const PackNumbers::Kind& kind, const std::string& what) {
    Platform::Log::Error(std::string(kind.ResourcePath) + ": " + what);
}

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

// The pack's numbers, or why there are none.
std::optional<std::vector<int>> ReadPack(element value, const std::vector<int>& cells, const PackNumbers::Kind& kind,
                                         std::string& fault) {
    simdjson::dom::array array;
    if (value.get_array().get(array) != simdjson::SUCCESS) {
        fault = "not an array";
        return std::nullopt;
    }
    const std::string noun(kind.Noun);
    std::vector<int> numbers;
    for (element item : array) {
        const std::size_t level = numbers.size() + 1;
        const std::string which = "level " + std::to_string(level);
        std::int64_t number = 0;
        if (item.type() != element_type::INT64 && item.type() != element_type::UINT64) {
            fault = which + " is not a whole number";
            return std::nullopt;
        }
        if (item.get_int64().get(number) != simdjson::SUCCESS || number < kind.Least) {
            fault = which + " has a " + noun + " out of range";
            return std::nullopt;
        }
        if (level > cells.size()) {
            fault = "more levels than the pack has";
            return std::nullopt;
        }
        if (number > kind.Most(cells[level - 1])) {
            fault = which + " has a " + noun + " above " + std::to_string(kind.Most(cells[level - 1]));
            return std::nullopt;
        }
        numbers.push_back(static_cast<int>(number));
    }
    if (numbers.size() != cells.size()) {
        fault = std::to_string(numbers.size()) + " levels, the pack has " + std::to_string(cells.size());
        return std::nullopt;
    }
    return numbers;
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

PackNumbers PackNumbers::Parse(std::string_view text, const LevelSizes& sizes, const Kind& kind) {
    simdjson::dom::parser parser;
    std::string padded;
    const std::optional<element> root = ParseJson(text, parser, padded);
    simdjson::dom::object packs;
    if (!root || root->get_object().get(packs) != simdjson::SUCCESS) {
        Report(kind, root ? "not a JSON object" : "not JSON");
        return {};
    }
    PackNumbers table;
    std::set<std::string, std::less<>> seen;
    for (simdjson::dom::key_value_pair field : packs) {
        const std::string id(field.key);
        const auto cells = sizes.find(id);
        std::string fault;
        std::optional<std::vector<int>> numbers;
        if (!seen.insert(id).second) {
            fault = "named twice";
            table._numbers.erase(id);
        } else if (cells == sizes.end()) {
            fault = "no such pack";
        } else {
            numbers = ReadPack(field.value, cells->second, kind, fault);
        }
        if (numbers) {
            table._numbers[id] = std::move(*numbers);
        } else {
            Report(kind, "pack \"" + id + "\" has no " + std::string(kind.Noun) + ": " + fault);
        }
    }
    return table;
}

PackNumbers PackNumbers::Load(const Kind& kind) {
    std::string text;
    try {
        text = Platform::TextResources::Load(std::string(kind.ResourcePath));
    } catch (const std::exception& error) {
        Report(kind, error.what());
        return {};
    }
    return Parse(text, ShippedSizes(), kind);
}

PackNumbers::LevelSizes PackNumbers::ShippedSizes() {
    LevelSizes sizes;
    for (const LevelPack::LevelPack& pack : LevelPack::LevelPacks::GetLevelPacks()) {
        try {
            if (auto cells = CellsPerLevel(Platform::TextResources::Load("LevelPacks/" + pack.Id))) {
                sizes[pack.Id] = std::move(*cells);
            }
        } catch (const std::exception&) {
            // Unreadable packs are reported when a level of them is loaded; here they get no numbers.
        }
    }
    return sizes;
}

std::optional<int> PackNumbers::For(std::string_view levelPackId, int level) const {
    const auto pack = _numbers.find(levelPackId);
    if (pack == _numbers.end() || level < 1 || static_cast<std::size_t>(level) > pack->second.size()) {
        return std::nullopt;
    }
    return pack->second[static_cast<std::size_t>(level - 1)];
}

}  // namespace Engine
