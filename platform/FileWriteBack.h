#pragma once

#include <filesystem>

namespace Platform {

// Makes a change to one of the game's files outlast the page or process. On the desktop the
// file system already keeps it; in a browser the files live in memory and are written back to
// the page's IndexedDB at once.
class FileWriteBack {
public:
    static void AfterChange(const std::filesystem::path& file);
};

}  // namespace Platform
