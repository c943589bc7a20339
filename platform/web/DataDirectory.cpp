#include "platform/DataDirectory.h"

namespace Platform {

namespace {
// The page mounts the folder kept in IndexedDB here before the game starts (web/pre.js).
constexpr const char* PageDataFolder = "/data";
}  // namespace

// A page has one data folder; there is no command line to name another.
std::filesystem::path DataDirectory::Resolve(const std::optional<std::filesystem::path>&) { return PageDataFolder; }

std::filesystem::path DataDirectory::PreferencesFile(const std::filesystem::path& dataDir) {
    return dataDir / "prefs.sqlite3";
}

}  // namespace Platform
