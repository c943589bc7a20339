#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Platform {

// A file named on the command line (settings, script), read whole.
class TextFile {
public:
    // Empty when the file cannot be read; `problem` then says why in a few words.
    static std::optional<std::string> Read(const std::filesystem::path& file, std::string& problem);
};

}  // namespace Platform
