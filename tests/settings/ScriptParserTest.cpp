/*
 * Pins down the script language ScriptParser accepts, one command per line, by feeding text to
 * Parse, a fixture file to Load and by reading HelpLines. Accepted lines are compared as whole
 * ScriptCommand values, built by the Command helper from the kind, line number, line text and the
 * fields that differ from the defaults. Rejected lines must throw ScriptError, and the tests match
 * its message text, so rewording a message in the parser means changing the expectations here too.
 * The tables hold one line per case, and loops run the same checks over each row.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/Input.h"
#include "platform/ScriptError.h"
#include "platform/ScriptParser.h"

namespace {

using Platform::Input;
using Platform::ScriptCommand;
using Platform::ScriptError;
using Platform::ScriptParser;
using Kind = ScriptCommand::Kind;

// Ends in a slash so that a bare file name can be appended to it.
const std::string kFixtures = std::string(QUILLORA_TEST_FIXTURES) + "/settings/";

// Fields that the change does not set keep ScriptCommand's defaults. That is why "wait 0" and "tap
// 0 0#corner" need no change below: a parsed zero has to equal an untouched field.
ScriptCommand Command(Kind kind, int lineNumber, std::string lineText,
                      const std::function<void(ScriptCommand&)>& change = {}) {
    ScriptCommand command;
    command.kind = kind;
    command.lineNumber = lineNumber;
    command.lineText = std::move(lineText);
    // An empty std::function throws when called, so the default argument has to be skipped.
    if (change) change(command);
    return command;
}

TEST(ScriptParser, EveryCommandWithLineNumbersAndComments) {
    const std::string script =
        "# a solve of the first level\n"
        "\n"
        "wait 1.5   # let the menu settle\n"
        "frames 3\n"
        "  tap 270 480\n"
        "tap-hex -1 2147483647\n"
        "tap-object Canvas/MenuBar/HintButton\n"
        "tap-text   Play now  \n"
        "key back#comment\n"
        "\t\n"
        "screenshot shots/level 1.png\n"
        "quit\n";
    // The line text keeps its indentation, trailing blanks and comment, while the argument is
    // trimmed: "tap-text   Play now  " stays whole in lineText but gives the text "Play now".
    const std::vector<ScriptCommand> expected{
        Command(Kind::Wait, 3, "wait 1.5   # let the menu settle", [](auto& c) { c.seconds = 1.5; }),
        Command(Kind::Frames, 4, "frames 3", [](auto& c) { c.frames = 3; }),
        Command(Kind::Tap, 5, "  tap 270 480",
                [](auto& c) {
                    c.x = 270;
                    c.y = 480;
                }),
        Command(Kind::TapHex, 6, "tap-hex -1 2147483647",
                [](auto& c) {
                    c.q = -1;
                    // The largest 32-bit value must still be accepted; the table of bad lines
                    // holds 2147483648, one more, which must be refused.
                    c.r = 2147483647;
                }),
        Command(Kind::TapObject, 7, "tap-object Canvas/MenuBar/HintButton",
                [](auto& c) { c.text = "Canvas/MenuBar/HintButton"; }),
        Command(Kind::TapText, 8, "tap-text   Play now  ", [](auto& c) { c.text = "Play now"; }),
        Command(Kind::KeyBack, 9, "key back#comment"),
        Command(Kind::Screenshot, 11, "screenshot shots/level 1.png", [](auto& c) { c.text = "shots/level 1.png"; }),
        Command(Kind::Quit, 12, "quit"),
    };
    EXPECT_EQ(ScriptParser::Parse(script), expected);
}

TEST(ScriptParser, KeyNamesTheNavigationKeys) {
    const std::vector<std::pair<std::string, int>> keys{
        {"enter", Input::Enter}, {"tab", Input::Tab}, {"shift-tab", Input::ShiftTab}, {"left", Input::Left},
        {"right", Input::Right}, {"up", Input::Up},   {"down", Input::Down}};
    for (const auto& [name, key] : keys) {
        SCOPED_TRACE(name);
        const auto commands = ScriptParser::Parse("key " + name + "  # comment\n");
        // Fatal on purpose, since indexing an empty vector on the next lines would be undefined
        // behaviour.
        ASSERT_EQ(commands.size(), 1u);
        EXPECT_EQ(commands[0].kind, Kind::Key);
        EXPECT_EQ(commands[0].key, key);
    }
    // "back" becomes a kind of its own instead of Kind::Key with a key value.
    EXPECT_EQ(ScriptParser::Parse("key back").at(0).kind, Kind::KeyBack);
}

TEST(ScriptParser, EmptyAndCommentOnlyScriptsHaveNoCommands) {
    for (const char* script : {"", "\n\n", "# only\n   # comments\n", " \t \r\n"})
        EXPECT_TRUE(ScriptParser::Parse(script).empty()) << script;
}

// The line carries no final newline, because the test parses it both as it stands and with one
// added. It is the whole script, so the expected line number is 1.
struct GoodLine {
    std::string line;
    ScriptCommand expected;
};

// Free-text commands keep "#" and inner blanks; the others end at "#". Line endings of
// either kind and a missing final newline make no difference.
TEST(ScriptParser, ArgumentsCommentsAndLineEndings) {
    // A "#" ends the command word even without a blank before it, yet stays in free text, so
    // "tap-text#1" gives the text "#1". For "quit\r" the carriage return belongs to the line
    // ending and is missing from the expected line text.
    const std::vector<GoodLine> cases{
        {"wait 0", Command(Kind::Wait, 1, "wait 0")},
        {"wait 2e-1", Command(Kind::Wait, 1, "wait 2e-1", [](auto& c) { c.seconds = 0.2; })},
        {"wait\t3", Command(Kind::Wait, 1, "wait\t3", [](auto& c) { c.seconds = 3; })},
        {"frames 0", Command(Kind::Frames, 1, "frames 0")},
        {"tap 0 0#corner", Command(Kind::Tap, 1, "tap 0 0#corner")},
        {"tap-hex -2147483648 0",
         Command(Kind::TapHex, 1, "tap-hex -2147483648 0", [](auto& c) { c.q = -2147483648; })},
        {"tap-text Level #3", Command(Kind::TapText, 1, "tap-text Level #3", [](auto& c) { c.text = "Level #3"; })},
        {"tap-text Über", Command(Kind::TapText, 1, "tap-text Über", [](auto& c) { c.text = "Über"; })},
        {"tap-text#1", Command(Kind::TapText, 1, "tap-text#1", [](auto& c) { c.text = "#1"; })},
        {"tap-object Next Button # 2",
         Command(Kind::TapObject, 1, "tap-object Next Button # 2", [](auto& c) { c.text = "Next Button # 2"; })},
        {"screenshot out#1.png",
         Command(Kind::Screenshot, 1, "screenshot out#1.png", [](auto& c) { c.text = "out#1.png"; })},
        {"quit # done", Command(Kind::Quit, 1, "quit # done")},
        {"quit\r", Command(Kind::Quit, 1, "quit")},
        {"echo phase swap # 2",
         Command(Kind::Echo, 1, "echo phase swap # 2", [](auto& c) { c.text = "phase swap # 2"; })},
        {"locate  Play ", Command(Kind::Locate, 1, "locate  Play ", [](auto& c) { c.text = "Play"; })},
        {"locate-hex 1 -1", Command(Kind::LocateHex, 1, "locate-hex 1 -1",
                                    [](auto& c) {
                                        c.q = 1;
                                        c.r = -1;
                                    })},
        {"resize 844 390 47 0 750 369", Command(Kind::Resize, 1, "resize 844 390 47 0 750 369",
                                                [](auto& c) {
                                                    c.width = 844;
                                                    c.height = 390;
                                                    // The safe area has to fit inside the window: 47 +
                                                    // 750 = 797 of 844 across, and 0 + 369 = 369 of 390
                                                    // down.
                                                    c.safeArea = {47, 0, 750, 369};
                                                })},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(ScriptParser::Parse(c.line), std::vector{c.expected});
        // The added newline must not produce a second, empty command.
        EXPECT_EQ(ScriptParser::Parse(c.line + "\n"), std::vector{c.expected});
    }
    const auto crlf = ScriptParser::Parse("frames 1\r\ntap-text OK\r\n");
    ASSERT_EQ(crlf.size(), 2u);
    EXPECT_EQ(crlf[1].text, "OK");
    EXPECT_EQ(crlf[1].lineText, "tap-text OK");
    EXPECT_EQ(crlf[1].lineNumber, 2);
}

TEST(ScriptParser, TheMessageNamesTheLineNumberAndTheLine) {
    try {
        ScriptParser::Parse("frames 1\n# tap next\n\ntap 10\nquit\n");
        FAIL() << "accepted";
    } catch (const ScriptError& error) {
        EXPECT_STREQ(error.what(), "script line 4: \"tap 10\": tap needs X and Y");
    }
}

// The problem may be just the beginning of the parser's wording, as in "frames N must be", because
// it is searched for within the message.
struct BadLine {
    std::string line;
    std::string problem;
};

TEST(ScriptParser, BadLinesSayWhatIsWrong) {
    // A wrong argument count has its own message, apart from bad values: "tap 1 2 3" against "tap
    // -1 5". Two resize rows fail by overhanging: 47 + 800 = 847 exceeds 844, and 1 + 390 = 391
    // exceeds 390. The control character row splits its literal because "\x01b" would be read as
    // the single character 0x1B.
    const std::vector<BadLine> cases{
        {"jump 1 2", "unknown command \"jump\""},
        {"Tap 1 2", "unknown command \"Tap\""},
        {"tap-hexes 1 2", "unknown command \"tap-hexes\""},
        {"wait", "wait needs SECONDS"},
        {"wait 1 2", "wait needs SECONDS"},
        {"wait # 1", "wait needs SECONDS"},
        {"wait -1", "wait SECONDS must be a number of at least 0"},
        {"wait inf", "wait SECONDS must be a number of at least 0"},
        {"wait nan", "wait SECONDS must be a number of at least 0"},
        {"wait 1e999", "wait SECONDS must be a number of at least 0"},
        {"wait 1s", "wait SECONDS must be a number of at least 0"},
        {"frames", "frames needs N"},
        {"frames 1.5", "frames N must be a whole number of at least 0"},
        {"frames -2", "frames N must be"},
        {"frames 99999999999", "frames N must be"},
        {"tap 10", "tap needs X and Y"},
        {"tap 1 2 3", "tap needs X and Y"},
        {"tap -1 5", "tap X and Y must be whole numbers of at least 0"},
        {"tap 1.5 5", "tap X and Y must be"},
        {"tap +1 5", "tap X and Y must be"},
        {"tap-hex 1", "tap-hex needs Q and R"},
        {"tap-hex 2147483648 0", "tap-hex Q and R must be 32-bit whole numbers"},
        {"tap-hex 0 x", "tap-hex Q and R must be 32-bit"},
        {"locate-hex 0 2147483648", "locate-hex Q and R must be 32-bit whole numbers"},
        {"locate", "locate needs TEXT"},
        {"resize 390 844", "resize needs W H X Y SW SH"},
        {"resize 390 844 0 47 390 800", "resize W H X Y SW SH must be whole numbers"},
        {"resize 390 844 1 0 390 844", "resize W H X Y SW SH must be whole numbers"},
        {"resize 0 844 0 0 1 1", "resize W H X Y SW SH must be whole numbers"},
        {"resize 390 844 -1 0 100 100", "resize W H X Y SW SH must be whole numbers"},
        {"echo   ", "echo needs TEXT"},
        {"tap-object", "tap-object needs NAME"},
        {"tap-text   ", "tap-text needs TEXT"},
        {"screenshot", "screenshot needs FILE"},
        {"key", "key needs a key (back, enter, tab, shift-tab, left, right, up, down)"},
        {"key escape", "key knows only back, enter, tab, shift-tab, left, right, up, down"},
        {"key Enter", "key knows only back"},
        {"key back home", "key needs a key (back,"},
        {"quit now", "quit takes no arguments"},
        {"tap-text a\x01"
         "b",
         "control character"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        try {
            ScriptParser::Parse("frames 1\n" + c.line + "\nquit\n");
            // Not fatal, unlike FAIL, so the remaining rows still run.
            ADD_FAILURE() << "accepted";
        } catch (const ScriptError& error) {
            const std::string message = error.what();
            // Searching backwards from position 0 can match only at the very start, which makes
            // this a prefix test.
            EXPECT_EQ(message.rfind("script line 2: \"", 0), 0u) << message;
            EXPECT_EQ(message.find('\n'), std::string::npos) << message;
            // The leading ": " ties the match to the start of the problem text.
            EXPECT_NE(message.find(": " + c.problem), std::string::npos) << message;
        }
    }
}

TEST(ScriptParser, ControlCharactersAreEscapedInTheMessage) {
    try {
        // "1\x1b[2J" is no valid number either, but the control character is what gets reported.
        ScriptParser::Parse("wait 1\x1b[2J");
        FAIL() << "accepted";
    } catch (const ScriptError& error) {
        EXPECT_STREQ(error.what(), "script line 1: \"wait 1\\x1B[2J\": control character in the line");
    }
}

TEST(ScriptParser, LoadReadsAFileOrSaysWhyNot) {
    const auto commands = ScriptParser::Load(kFixtures + "solve.txt");
    ASSERT_EQ(commands.size(), 4u);
    EXPECT_EQ(commands[0].kind, Kind::Frames);
    EXPECT_EQ(commands[1].kind, Kind::TapHex);
    EXPECT_EQ(commands[2].kind, Kind::Screenshot);
    EXPECT_EQ(commands[3].kind, Kind::Quit);
    EXPECT_EQ(commands[3].lineNumber, 6);
    try {
        ScriptParser::Load(kFixtures + "missing.txt");
        FAIL() << "accepted";
    } catch (const ScriptError& error) {
        // Only the end of the path is matched, as the fixture directory depends on the build.
        EXPECT_NE(std::string(error.what()).find("missing.txt: no such file"), std::string::npos) << error.what();
    }
}

TEST(ScriptParser, HelpHasOneLinePerCommand) {
    const auto lines = ScriptParser::HelpLines();
    // The order matters, since each usage is compared with the help line at the same index.
    const std::vector<std::string> usages{
        "wait SECONDS",    "frames N", "tap X Y",   "tap-hex Q R", "tap-object NAME", "tap-text TEXT",       "key NAME",
        "screenshot FILE", "quit",     "echo TEXT", "locate TEXT", "locate-hex Q R",  "resize W H X Y SW SH"};
    // Fatal, so that the loop never indexes past the end of a shorter list.
    ASSERT_EQ(lines.size(), usages.size());
    for (std::size_t i = 0; i < usages.size(); ++i)
        EXPECT_EQ(lines[i].rfind("  " + usages[i] + " ", 0), 0u) << lines[i];
}

}  // namespace
