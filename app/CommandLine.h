#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/HelpEntry.h"

namespace App {

// What the command line asks for; everything not given keeps its default.
struct Options {
    struct Size {
        int width = 540;  // a phone held upright
        int height = 960;
        bool operator==(const Size&) const = default;
    };
    struct Rect {
        int x = 0;
        int y = 0;
        int w = 0;
        int h = 0;
        bool operator==(const Rect&) const = default;
    };

    std::optional<std::filesystem::path> dataDir;
    std::optional<std::filesystem::path> settingsFile;
    std::optional<std::filesystem::path> resourcesDir;
    Size size;
    std::optional<float> dpi;
    std::optional<Rect> safeArea;  // in window pixels, inside the window
    bool headless = false;
    bool fixedDt = false;
    std::optional<int> frames;  // at least 1
    std::optional<std::filesystem::path> scriptFile;
    std::optional<std::string> scene;  // only "Game"
    bool trailer = false;
    std::optional<std::chrono::year_month_day> today;
    bool version = false;
    bool help = false;

    bool operator==(const Options&) const = default;
};

class CommandLine {
public:
    // `args` are the arguments after the program name. Options take "--opt value" or
    // "--opt=value". Throws UsageError naming the option and the value.
    static Options Parse(const std::vector<std::string>& args);
    // Every option on one line, then the settings keys, the script commands, the keys and the
    // files.
    static std::string HelpText();

    // The parts of the help, shared with the manual page. `resources` says where the resources
    // are read from.
    static std::vector<Platform::HelpEntry> OptionEntries();
    static std::vector<Platform::HelpEntry> KeyEntries();
    static std::vector<Platform::HelpEntry> FileEntries(const std::string& resources);
};

}  // namespace App
