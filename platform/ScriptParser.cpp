#include "platform/ScriptParser.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/Input.h"
#include "platform/NumberText.h"
#include "platform/QuotedText.h"
#include "platform/ScriptError.h"
#include "platform/TextFile.h"

namespace Platform {

namespace {

using Kind = ScriptCommand::Kind;
using Words = std::vector<std::string_view>;

// A line that does not say what its command needs; Parse adds the line.
struct Invalid {
    std::string problem;
};

double ToSeconds(std::string_view word) {
    const auto seconds = NumberText::Parse<double>(word);
    if (!seconds || !std::isfinite(*seconds) || *seconds < 0)
        throw Invalid{"wait SECONDS must be a number of at least 0"};
    return *seconds;
}

int ToCount(std::string_view word, std::string_view problem) {
    const auto count = NumberText::Parse<int>(word);
    if (!count || *count < 0) throw Invalid{std::string(problem)};
    return *count;
}

void FillBoardPosition(ScriptCommand& command, const Words& words, std::string_view name) {
    const auto q = NumberText::Parse<std::int32_t>(words[0]);
    const auto r = NumberText::Parse<std::int32_t>(words[1]);
    if (!q || !r) throw Invalid{std::string(name) + " Q and R must be 32-bit whole numbers"};
    command.q = *q;
    command.r = *r;
}

// A safe area that does not fit its screen would put the board off it.
void FillShape(ScriptCommand& command, const Words& words) {
    constexpr std::string_view problem =
        "resize W H X Y SW SH must be whole numbers, W, H, SW and SH at least 1, the safe area inside the screen";
    int values[6];
    for (std::size_t i = 0; i < 6; ++i) values[i] = ToCount(words[i], problem);
    const auto [width, height, x, y, safeWidth, safeHeight] = values;
    if (std::min({width, height, safeWidth, safeHeight}) < 1 || x + safeWidth > width || y + safeHeight > height)
        throw Invalid{std::string(problem)};
    command.kind = Kind::Resize;
    command.width = width;
    command.height = height;
    command.safeArea = {float(x), float(y), float(safeWidth), float(safeHeight)};
}

struct KeyName {
    std::string_view name;
    std::optional<Input::Key> key;  // none: the back key, which has events of its own
};

constexpr KeyName keyNames[]{
    {"back", std::nullopt}, {"enter", Input::Enter}, {"tab", Input::Tab}, {"shift-tab", Input::ShiftTab},
    {"left", Input::Left},  {"right", Input::Right}, {"up", Input::Up},   {"down", Input::Down}};

constexpr std::string_view keyList = "back, enter, tab, shift-tab, left, right, up, down";

void FillKey(ScriptCommand& command, std::string_view word) {
    const auto found =
        std::find_if(std::begin(keyNames), std::end(keyNames), [word](const KeyName& k) { return k.name == word; });
    if (found == std::end(keyNames)) throw Invalid{"key knows only " + std::string(keyList)};
    command.kind = found->key ? Kind::Key : Kind::KeyBack;
    command.key = found->key ? int(*found->key) : 0;
}

struct CommandSpec {
    std::string_view name;
    std::string_view usage;  // as shown in help
    std::string_view needs;  // as said when arguments are missing
    std::string_view meaning;
    std::size_t wordCount;  // 0 with freeText: one text argument, the rest of the line
    bool freeText;
    void (*fill)(ScriptCommand&, const Words&);
};

// Every command, once.
const std::vector<CommandSpec>& Commands() {
    static const std::vector<CommandSpec> commands{
        {"wait", "SECONDS", "SECONDS", "let SECONDS pass", 1, false,
         [](ScriptCommand& c, const Words& w) {
             c.kind = Kind::Wait;
             c.seconds = ToSeconds(w[0]);
         }},
        {"frames", "N", "N", "let N frames pass", 1, false,
         [](ScriptCommand& c, const Words& w) {
             c.kind = Kind::Frames;
             c.frames = ToCount(w[0], "frames N must be a whole number of at least 0");
         }},
        {"tap", "X Y", "X and Y", "press and release at screen pixel X, Y", 2, false,
         [](ScriptCommand& c, const Words& w) {
             c.kind = Kind::Tap;
             constexpr std::string_view problem = "tap X and Y must be whole numbers of at least 0";
             c.x = ToCount(w[0], problem);
             c.y = ToCount(w[1], problem);
         }},
        {"tap-hex", "Q R", "Q and R", "tap the centre of board position q, r in the Game scene", 2, false,
         [](ScriptCommand& c, const Words& w) {
             c.kind = Kind::TapHex;
             FillBoardPosition(c, w, "tap-hex");
         }},
        {"tap-object", "NAME", "NAME", "tap the first active object whose name or path ends with NAME", 0, true,
         [](ScriptCommand& c, const Words& w) {
             c.kind = Kind::TapObject;
             c.text = w[0];
         }},
        {"tap-text", "TEXT", "TEXT", "tap the first visible button labelled TEXT (any case)", 0, true,
         [](ScriptCommand& c, const Words& w) {
             c.kind = Kind::TapText;
             c.text = w[0];
         }},
        {"key", "NAME", "a key (back, enter, tab, shift-tab, left, right, up, down)",
         "press and release NAME: back (Escape), enter, tab, shift-tab, left, right, up, down", 1, false,
         [](ScriptCommand& c, const Words& w) { FillKey(c, w[0]); }},
        {"screenshot", "FILE", "FILE", "save the screen as a PNG file", 0, true,
         [](ScriptCommand& c, const Words& w) {
             c.kind = Kind::Screenshot;
             c.text = w[0];
         }},
        {"quit", "", "", "end the run normally", 0, false, [](ScriptCommand& c, const Words&) { c.kind = Kind::Quit; }},
        {"echo", "TEXT", "TEXT", "print TEXT on standard output", 0, true,
         [](ScriptCommand& c, const Words& w) {
             c.kind = Kind::Echo;
             c.text = w[0];
         }},
        {"locate", "TEXT", "TEXT", "print where the first visible button labelled TEXT is, in screen pixels", 0, true,
         [](ScriptCommand& c, const Words& w) {
             c.kind = Kind::Locate;
             c.text = w[0];
         }},
        {"locate-hex", "Q R", "Q and R", "print where board position q, r is, in screen pixels", 2, false,
         [](ScriptCommand& c, const Words& w) {
             c.kind = Kind::LocateHex;
             FillBoardPosition(c, w, "locate-hex");
         }},
        {"resize", "W H X Y SW SH", "W H X Y SW SH",
         "give the screen a new shape, W x H pixels with the safe area SW x SH at X, Y, as a turned phone or "
         "a resized page does",
         6, false, FillShape},
    };
    return commands;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

Words SplitWords(std::string_view text) {
    Words words;
    while (!(text = Trim(text)).empty()) {
        const auto end = std::find_if(text.begin(), text.end(), IsBlank);
        words.emplace_back(text.data(), static_cast<std::size_t>(end - text.begin()));
        text.remove_prefix(words.back().size());
    }
    return words;
}

bool HasControlCharacter(std::string_view line) {
    return std::any_of(line.begin(), line.end(), [](unsigned char c) { return (c < 0x20 && c != '\t') || c == 0x7F; });
}

Words Arguments(const CommandSpec& spec, std::string_view rest) {
    if (spec.freeText) {
        const std::string_view text = Trim(rest);
        if (text.empty()) throw Invalid{std::string(spec.name) + " needs " + std::string(spec.needs)};
        return {text};
    }
    Words words = SplitWords(rest.substr(0, rest.find('#')));
    if (words.size() != spec.wordCount)
        throw Invalid{std::string(spec.name) +
                      (spec.wordCount == 0 ? " takes no arguments" : " needs " + std::string(spec.needs))};
    return words;
}

// Empty for blank and comment lines.
std::optional<ScriptCommand> ParseLine(std::string_view line) {
    if (HasControlCharacter(line)) throw Invalid{"control character in the line"};
    const std::string_view trimmed = Trim(line);
    if (trimmed.empty() || trimmed.front() == '#') return std::nullopt;
    const std::size_t wordEnd = std::min(trimmed.find_first_of(" \t#"), trimmed.size());
    const std::string_view name = trimmed.substr(0, wordEnd);
    const auto& commands = Commands();
    const auto spec =
        std::find_if(commands.begin(), commands.end(), [name](const CommandSpec& s) { return s.name == name; });
    if (spec == commands.end()) throw Invalid{"unknown command " + QuotedText::Quote(name)};
    ScriptCommand command;
    spec->fill(command, Arguments(*spec, trimmed.substr(wordEnd)));
    return command;
}

std::string_view WithoutCarriageReturn(std::string_view line) {
    return !line.empty() && line.back() == '\r' ? line.substr(0, line.size() - 1) : line;
}

}  // namespace

std::vector<ScriptCommand> ScriptParser::Parse(std::string_view text) {
    std::vector<ScriptCommand> commands;
    int lineNumber = 0;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = WithoutCarriageReturn(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
        ++lineNumber;
        try {
            if (auto command = ParseLine(line)) {
                command->lineNumber = lineNumber;
                command->lineText = line;
                commands.push_back(std::move(*command));
            }
        } catch (const Invalid& invalid) {
            throw ScriptError("script line " + std::to_string(lineNumber) + ": " + QuotedText::Quote(line) + ": " +
                              invalid.problem);
        }
    }
    return commands;
}

std::vector<ScriptCommand> ScriptParser::Load(const std::filesystem::path& file) {
    std::string problem;
    const auto text = TextFile::Read(file, problem);
    if (!text) throw ScriptError("script " + file.string() + ": " + problem);
    return Parse(*text);
}

std::vector<HelpEntry> ScriptParser::HelpEntries() {
    std::vector<HelpEntry> entries;
    for (const CommandSpec& spec : Commands()) entries.push_back(HelpEntry::Usage(spec.name, spec.usage, spec.meaning));
    return entries;
}

std::vector<std::string> ScriptParser::HelpLines() { return HelpEntry::AlignedLines(HelpEntries(), 22); }

}  // namespace Platform
