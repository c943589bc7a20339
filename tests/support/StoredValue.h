#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Testing {

// Reads one value straight from a preferences file with SQLite, independent of the game's
// store, as it lies on disk after a run.
class StoredValue {
public:
    static std::optional<std::string> Read(const std::filesystem::path& file, const std::string& key);
};

}  // namespace Testing
