#include "platform/DataDirectory.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

namespace Platform {

namespace {

constexpr const char* AppFolder = "quillora";

// An environment variable that names an absolute path; relative ones are ignored, as XDG asks.
std::optional<std::filesystem::path> AbsoluteFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') {
        return std::nullopt;
    }
    std::filesystem::path path(value);
    return path.is_absolute() ? std::optional(path) : std::nullopt;
}

std::filesystem::path HomeDirectory() {
    if (auto home = AbsoluteFromEnvironment("HOME")) {
        return *home;
    }
    if (const passwd* user = getpwuid(getuid()); user != nullptr && user->pw_dir != nullptr) {
        return user->pw_dir;
    }
    throw std::runtime_error("no home folder for the data directory: set HOME or use --data-dir");
}

std::filesystem::path DefaultDirectory() {
    if (auto dataHome = AbsoluteFromEnvironment("XDG_DATA_HOME")) {
        return *dataHome / AppFolder;
    }
    return HomeDirectory() / ".local" / "share" / AppFolder;
}

}  // namespace

std::filesystem::path DataDirectory::Resolve(const std::optional<std::filesystem::path>& overrideDir) {
    const std::filesystem::path dir = overrideDir ? std::filesystem::absolute(*overrideDir) : DefaultDirectory();
    std::error_code ignored;
    std::filesystem::create_directories(dir, ignored);
    return dir;
}

std::filesystem::path DataDirectory::PreferencesFile(const std::filesystem::path& dataDir) {
    return dataDir / "prefs.sqlite3";
}

}  // namespace Platform
