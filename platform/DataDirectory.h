#pragma once

#include <filesystem>
#include <optional>

namespace Platform {

// Where the game keeps what it writes: the folder given on the command line, else the user's
// XDG data folder.
class DataDirectory {
public:
    // --data-dir if given, else $XDG_DATA_HOME/quillora (when absolute), else
    // $HOME/.local/share/quillora. The folder is created if it can be; if it cannot, the
    // preferences store says so when it opens its file there. Throws std::runtime_error when
    // there is no home folder to fall back on.
    static std::filesystem::path Resolve(const std::optional<std::filesystem::path>& overrideDir);
    static std::filesystem::path PreferencesFile(const std::filesystem::path& dataDir);
};

}  // namespace Platform
