#pragma once

#include <filesystem>
#include <string>

namespace Testing {

// A folder of its own for one test's run of the real game: made fresh, named after the process
// and the running test, holding the game's data folder. Removed at the end, unless the test
// failed or QUILLORA_KEEP_SHOTS is set: then its screenshots, scripts and data stay for a look.
class RunFolder {
public:
    explicit RunFolder(const std::string& area);
    ~RunFolder();
    RunFolder(const RunFolder&) = delete;
    RunFolder& operator=(const RunFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path DataDir() const { return _path / "data"; }
    std::filesystem::path PrefsFile() const { return DataDir() / "prefs.sqlite3"; }
    // Writes `text` to a file of the folder (a script, a settings file) and returns its path.
    std::filesystem::path Write(const std::string& name, const std::string& text) const;

private:
    std::filesystem::path _path;
};

}  // namespace Testing
