#include "app/CommandLine.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string_view>

#include "app/UsageError.h"
#include "engine/SceneNames.h"
#include "platform/NumberText.h"
#include "platform/QuotedText.h"
#include "platform/ScriptParser.h"
#include "platform/TextResources.h"
#include "settings/AppSettings.h"

namespace App {

namespace {

using Platform::QuotedText;

// A value that its option does not accept; Parse adds the option and the value.
struct BadValue {
    std::string problem;
};

// Larger windows than this are typos, not phones.
constexpr int kMaxPixels = 16384;

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1))
        parts.push_back(text.substr(0, end));
    parts.push_back(text);
    return parts;
}

bool InRange(const std::optional<int>& value, int lowest, int highest) {
    return value && *value >= lowest && *value <= highest;
}

std::filesystem::path ToPath(std::string_view text) {
    if (text.empty()) throw BadValue{"expected a path"};
    return std::filesystem::path(text);
}

Options::Size ToSize(std::string_view text) {
    const auto parts = Split(text, 'x');
    if (parts.size() != 2) throw BadValue{"expected WxH, for example 540x960"};
    const auto width = Platform::NumberText::Parse<int>(parts[0]);
    const auto height = Platform::NumberText::Parse<int>(parts[1]);
    if (!InRange(width, 1, kMaxPixels) || !InRange(height, 1, kMaxPixels))
        throw BadValue{"width and height must be whole numbers from 1 to " + std::to_string(kMaxPixels)};
    return {*width, *height};
}

Options::Rect ToRect(std::string_view text) {
    const auto parts = Split(text, ',');
    if (parts.size() != 4) throw BadValue{"expected X,Y,W,H, for example 0,40,540,880"};
    const auto x = Platform::NumberText::Parse<int>(parts[0]);
    const auto y = Platform::NumberText::Parse<int>(parts[1]);
    const auto w = Platform::NumberText::Parse<int>(parts[2]);
    const auto h = Platform::NumberText::Parse<int>(parts[3]);
    if (!InRange(x, 0, kMaxPixels) || !InRange(y, 0, kMaxPixels) || !InRange(w, 1, kMaxPixels) ||
        !InRange(h, 1, kMaxPixels))
        throw BadValue{"X and Y must be whole numbers of at least 0, W and H of at least 1"};
    return {*x, *y, *w, *h};
}

float ToDpi(std::string_view text) {
    const auto dpi = Platform::NumberText::Parse<float>(text);
    if (!dpi || !std::isfinite(*dpi) || *dpi <= 0) throw BadValue{"expected a positive number"};
    return *dpi;
}

int ToFrames(std::string_view text) {
    const auto frames = Platform::NumberText::Parse<int>(text);
    if (!frames || *frames < 1) throw BadValue{"expected a whole number of at least 1"};
    return *frames;
}

std::string ToScene(std::string_view text) {
    if (text != Engine::SceneNames::Game) throw BadValue{"only \"Game\" can be opened at start"};
    return std::string(text);
}

std::chrono::year_month_day ToDate(std::string_view text) {
    const auto year = Platform::NumberText::Parse<int>(text.substr(0, 4));
    const auto month = Platform::NumberText::Parse<int>(text.size() == 10 ? text.substr(5, 2) : "");
    const auto day = Platform::NumberText::Parse<int>(text.size() == 10 ? text.substr(8, 2) : "");
    const bool dashed = text.size() == 10 && text[4] == '-' && text[7] == '-';
    if (!dashed || !InRange(year, 1, 9999) || !InRange(month, 1, 12) || !InRange(day, 1, 31))
        throw BadValue{"expected a date as YYYY-MM-DD"};
    const std::chrono::year_month_day date{std::chrono::year{*year}, std::chrono::month{unsigned(*month)},
                                           std::chrono::day{unsigned(*day)}};
    if (!date.ok()) throw BadValue{"no such day"};
    return date;
}

struct OptionSpec {
    std::string_view name;
    std::string_view value;  // what it takes, as shown in help; empty for a switch
    std::string_view meaning;
    void (*apply)(Options&, std::string_view value);
};

// Every option, once.
const std::vector<OptionSpec>& Specs() {
    static const std::vector<OptionSpec> specs{
        {"--data-dir", "DIR", "where prefs.sqlite3 is kept (default $XDG_DATA_HOME/quillora)",
         [](Options& o, std::string_view v) { o.dataDir = ToPath(v); }},
        {"--settings", "FILE", "JSON object overriding the build's settings (keys below)",
         [](Options& o, std::string_view v) { o.settingsFile = ToPath(v); }},
        {"--resources", "DIR", "where LevelPacks/ and other resources are read from (default below)",
         [](Options& o, std::string_view v) { o.resourcesDir = ToPath(v); }},
        {"--size", "WxH", "the game's screen in pixels (default 540x960)",
         [](Options& o, std::string_view v) { o.size = ToSize(v); }},
        {"--dpi", "N", "pixel density to report instead of the display's",
         [](Options& o, std::string_view v) { o.dpi = ToDpi(v); }},
        {"--safe-area", "X,Y,W,H", "safe area to report, in screen pixels from the top-left",
         [](Options& o, std::string_view v) { o.safeArea = ToRect(v); }},
        {"--headless", "", "no window and no sound device; the window's place is neither read nor kept",
         [](Options& o, std::string_view) { o.headless = true; }},
        {"--fixed-dt", "", "advance game time 1/60 s per frame, unpaced",
         [](Options& o, std::string_view) { o.fixedDt = true; }},
        {"--frames", "N", "quit after N frames", [](Options& o, std::string_view v) { o.frames = ToFrames(v); }},
        {"--script", "FILE", "play the input script FILE (commands below)",
         [](Options& o, std::string_view v) { o.scriptFile = ToPath(v); }},
        {"--scene", "Game", "open the Game scene at start",
         [](Options& o, std::string_view v) { o.scene = ToScene(v); }},
        {"--trailer", "", "record the trailer level", [](Options& o, std::string_view) { o.trailer = true; }},
        {"--today", "YYYY-MM-DD", "take this day for today: its level of the day, its calendar",
         [](Options& o, std::string_view v) { o.today = ToDate(v); }},
        {"--version", "", "print the version and quit", [](Options& o, std::string_view) { o.version = true; }},
        {"--help", "", "print this help and quit", [](Options& o, std::string_view) { o.help = true; }},
    };
    return specs;
}

const OptionSpec& FindSpec(std::string_view name) {
    const auto& specs = Specs();
    const auto found = std::find_if(specs.begin(), specs.end(), [name](const OptionSpec& s) { return s.name == name; });
    if (found == specs.end()) throw UsageError("unknown option " + QuotedText::Quote(name) + " (see --help)");
    return *found;
}

bool LooksLikeOption(std::string_view arg) { return arg.substr(0, 2) == "--"; }

class ArgumentReader {
public:
    explicit ArgumentReader(const std::vector<std::string>& args) : _args(args) {}

    bool Done() const { return _next == _args.size(); }
    std::string_view Next() { return _args[_next++]; }
    // The separate value of "--opt value"; another option is not taken as one.
    std::optional<std::string_view> NextValue() {
        if (Done() || LooksLikeOption(_args[_next])) return std::nullopt;
        return Next();
    }

private:
    const std::vector<std::string>& _args;
    std::size_t _next = 0;
};

void ApplyOption(Options& options, const OptionSpec& spec, std::optional<std::string_view> inlineValue,
                 ArgumentReader& reader) {
    if (spec.value.empty()) {
        if (inlineValue)
            throw UsageError(std::string(spec.name) + " takes no value, got " + QuotedText::Quote(*inlineValue));
        spec.apply(options, {});
        return;
    }
    const auto value = inlineValue ? inlineValue : reader.NextValue();
    if (!value) throw UsageError(std::string(spec.name) + " needs " + std::string(spec.value));
    try {
        spec.apply(options, *value);
    } catch (const BadValue& bad) {
        throw UsageError(std::string(spec.name) + " " + QuotedText::Quote(*value) + ": " + bad.problem);
    }
}

void CheckSafeAreaFits(const Options& options) {
    if (!options.safeArea) return;
    const auto& area = *options.safeArea;
    if (area.x + area.w > options.size.width || area.y + area.h > options.size.height)
        throw UsageError("--safe-area " + std::to_string(area.x) + "," + std::to_string(area.y) + "," +
                         std::to_string(area.w) + "," + std::to_string(area.h) + ": does not fit the " +
                         std::to_string(options.size.width) + "x" + std::to_string(options.size.height) + " window");
}

void AppendLines(std::string& text, std::string_view heading, const std::vector<std::string>& lines) {
    text += "\n";
    text += heading;
    text += "\n";
    for (const std::string& line : lines) text += line + "\n";
}

}  // namespace

Options CommandLine::Parse(const std::vector<std::string>& args) {
    Options options;
    std::set<std::string_view> given;
    ArgumentReader reader(args);
    while (!reader.Done()) {
        const std::string_view arg = reader.Next();
        if (!LooksLikeOption(arg)) throw UsageError("unexpected argument " + QuotedText::Quote(arg) + " (see --help)");
        const std::size_t equals = arg.find('=');
        const OptionSpec& spec = FindSpec(arg.substr(0, equals));
        if (!given.insert(spec.name).second) throw UsageError(std::string(spec.name) + " given twice");
        const auto inlineValue =
            equals == std::string_view::npos ? std::nullopt : std::optional(arg.substr(equals + 1));
        ApplyOption(options, spec, inlineValue, reader);
    }
    CheckSafeAreaFits(options);
    return options;
}

std::vector<Platform::HelpEntry> CommandLine::OptionEntries() {
    std::vector<Platform::HelpEntry> entries;
    for (const OptionSpec& spec : Specs())
        entries.push_back(Platform::HelpEntry::Usage(spec.name, spec.value, spec.meaning));
    return entries;
}

std::vector<Platform::HelpEntry> CommandLine::KeyEntries() {
    return {{"Escape", "back (closes a dialog, leaves a screen)"},
            {"Tab, Shift+Tab, arrows", "move the focus ring between the buttons of a menu or dialog"},
            {"Enter", "press the button with the focus ring"},
            {"F11", "full screen on and off"}};
}

std::vector<Platform::HelpEntry> CommandLine::FileEntries(const std::string& resources) {
    return {{"DATA/prefs.sqlite3",
             "progress, settings and the window's place (key window_geometry);\n"
             "DATA is --data-dir, else $XDG_DATA_HOME/quillora,\n"
             "else ~/.local/share/quillora"},
            {"resources", resources}};
}

std::string CommandLine::HelpText() {
    using Platform::HelpEntry;
    std::string text = "Usage: quillora [options]\n";
    AppendLines(text, "Options:", HelpEntry::AlignedLines(OptionEntries(), 24));
    AppendLines(text, "Settings keys (--settings FILE, a JSON object):", Engine::AppSettings::HelpLines());
    AppendLines(text,
                "Script commands (--script FILE, one per line, # comments):", Platform::ScriptParser::HelpLines());
    AppendLines(text, "Keys:", HelpEntry::AlignedLines(KeyEntries(), 24));
    const std::string resources =
        Platform::TextResources::Root().string() + "\n(an installed game: PREFIX/share/quillora/resources)";
    AppendLines(text, "Files:", HelpEntry::AlignedLines(FileEntries(resources), 24));
    return text;
}

}  // namespace App
