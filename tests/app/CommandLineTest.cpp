#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "app/CommandLine.h"
#include "app/UsageError.h"

namespace {

using App::CommandLine;
using App::Options;
using App::UsageError;

Options With(const std::function<void(Options&)>& change) {
    Options options;
    change(options);
    return options;
}

struct GoodCase {
    std::vector<std::string> args;
    Options expected;
};

TEST(CommandLine, NoArgumentsGiveThePhonePortraitDefaults) {
    const Options options = CommandLine::Parse({});
    EXPECT_EQ(options.size, (Options::Size{540, 960}));
    EXPECT_EQ(options, Options{});
    EXPECT_FALSE(options.dataDir || options.settingsFile || options.resourcesDir || options.dpi || options.safeArea ||
                 options.frames || options.scriptFile || options.scene);
    EXPECT_FALSE(options.headless || options.fixedDt || options.trailer || options.version || options.help);
}

TEST(CommandLine, EveryOptionInBothForms) {
    const std::vector<GoodCase> cases{
        {{"--data-dir", "/tmp/q data"}, With([](Options& o) { o.dataDir = "/tmp/q data"; })},
        {{"--data-dir=rel/dir"}, With([](Options& o) { o.dataDir = "rel/dir"; })},
        {{"--settings", "s.json"}, With([](Options& o) { o.settingsFile = "s.json"; })},
        {{"--settings=a=b.json"}, With([](Options& o) { o.settingsFile = "a=b.json"; })},
        {{"--resources", "res"}, With([](Options& o) { o.resourcesDir = "res"; })},
        {{"--resources=/abs/res"}, With([](Options& o) { o.resourcesDir = "/abs/res"; })},
        {{"--size", "320x480"}, With([](Options& o) {
             o.size = {320, 480};
         })},
        {{"--size=1x16384"}, With([](Options& o) {
             o.size = {1, 16384};
         })},
        {{"--dpi", "326"}, With([](Options& o) { o.dpi = 326.0f; })},
        {{"--dpi=2.5"}, With([](Options& o) { o.dpi = 2.5f; })},
        {{"--safe-area", "0,40,540,880"}, With([](Options& o) {
             o.safeArea = Options::Rect{0, 40, 540, 880};
         })},
        {{"--safe-area=0,0,540,960"}, With([](Options& o) {
             o.safeArea = Options::Rect{0, 0, 540, 960};
         })},
        {{"--headless"}, With([](Options& o) { o.headless = true; })},
        {{"--fixed-dt"}, With([](Options& o) { o.fixedDt = true; })},
        {{"--frames", "1"}, With([](Options& o) { o.frames = 1; })},
        {{"--frames=600"}, With([](Options& o) { o.frames = 600; })},
        {{"--script", "run.txt"}, With([](Options& o) { o.scriptFile = "run.txt"; })},
        {{"--script=-dash.txt"}, With([](Options& o) { o.scriptFile = "-dash.txt"; })},
        {{"--scene", "Game"}, With([](Options& o) { o.scene = "Game"; })},
        {{"--scene=Game"}, With([](Options& o) { o.scene = "Game"; })},
        {{"--trailer"}, With([](Options& o) { o.trailer = true; })},
        {{"--today", "2027-01-10"}, With([](Options& o) {
             o.today = std::chrono::year_month_day{std::chrono::year{2027}, std::chrono::January, std::chrono::day{10}};
         })},
        {{"--today=2028-02-29"}, With([](Options& o) {
             o.today =
                 std::chrono::year_month_day{std::chrono::year{2028}, std::chrono::February, std::chrono::day{29}};
         })},
        {{"--version"}, With([](Options& o) { o.version = true; })},
        {{"--help"}, With([](Options& o) { o.help = true; })},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.front());
        EXPECT_EQ(CommandLine::Parse(c.args), c.expected);
    }
}

TEST(CommandLine, AFullEndToEndCommandLine) {
    const Options options = CommandLine::Parse({"--headless", "--fixed-dt", "--data-dir", "d", "--settings=s.json",
                                                "--size", "600x1000", "--safe-area=10,20,580,960", "--frames", "120",
                                                "--script", "in.txt", "--scene", "Game", "--dpi=160"});
    const Options expected = With([](Options& o) {
        o.headless = true;
        o.fixedDt = true;
        o.dataDir = "d";
        o.settingsFile = "s.json";
        o.size = {600, 1000};
        o.safeArea = Options::Rect{10, 20, 580, 960};
        o.frames = 120;
        o.scriptFile = "in.txt";
        o.scene = "Game";
        o.dpi = 160.0f;
    });
    EXPECT_EQ(options, expected);
}

// The safe area is checked against the window size, whichever comes first on the line.
TEST(CommandLine, SafeAreaMustFitTheWindowInEitherOrder) {
    EXPECT_NO_THROW(CommandLine::Parse({"--safe-area", "0,0,600,1000", "--size", "600x1000"}));
    EXPECT_THROW(CommandLine::Parse({"--safe-area", "0,0,600,1000"}), UsageError);
    EXPECT_THROW(CommandLine::Parse({"--size", "600x1000", "--safe-area", "1,0,600,1000"}), UsageError);
}

struct BadCase {
    std::vector<std::string> args;
    std::vector<std::string> fragments;
};

TEST(CommandLine, BadCommandLinesNameTheOptionAndTheValue) {
    const std::vector<BadCase> cases{
        {{"--nope"}, {"unknown option", "\"--nope\""}},
        {{"--nope=3"}, {"unknown option", "\"--nope\""}},
        {{"-h"}, {"unexpected argument", "\"-h\""}},
        {{"game.json"}, {"unexpected argument", "\"game.json\""}},
        {{"--"}, {"unknown option", "\"--\""}},
        {{"--size"}, {"--size needs WxH"}},
        {{"--today", "2027-1-10"}, {"--today \"2027-1-10\"", "YYYY-MM-DD"}},
        {{"--today", "2027-13-01"}, {"--today \"2027-13-01\"", "YYYY-MM-DD"}},
        {{"--today", "2027-02-29"}, {"--today \"2027-02-29\"", "no such day"}},
        {{"--today", "2027/01/10"}, {"--today \"2027/01/10\"", "YYYY-MM-DD"}},
        {{"--size", "--headless"}, {"--size needs WxH"}},
        {{"--size", "0x5"}, {"--size \"0x5\"", "from 1 to"}},
        {{"--size", "abc"}, {"--size \"abc\"", "expected WxH"}},
        {{"--size=540x"}, {"--size \"540x\""}},
        {{"--size", "540x960x2"}, {"--size \"540x960x2\"", "expected WxH"}},
        {{"--size", "540X960"}, {"--size \"540X960\""}},
        {{"--size", "-540x960"}, {"--size \"-540x960\""}},
        {{"--size", "99999x960"}, {"--size \"99999x960\""}},
        {{"--size", " 540x960"}, {"--size \" 540x960\""}},
        {{"--dpi", "0"}, {"--dpi \"0\"", "positive number"}},
        {{"--dpi", "-3"}, {"--dpi \"-3\""}},
        {{"--dpi", "nan"}, {"--dpi \"nan\""}},
        {{"--dpi", "inf"}, {"--dpi \"inf\""}},
        {{"--dpi", "96dpi"}, {"--dpi \"96dpi\""}},
        {{"--dpi"}, {"--dpi needs N"}},
        {{"--safe-area", "1,2,3"}, {"--safe-area \"1,2,3\"", "expected X,Y,W,H"}},
        {{"--safe-area", "1,2,3,4,5"}, {"--safe-area \"1,2,3,4,5\""}},
        {{"--safe-area", "-1,0,10,10"}, {"--safe-area \"-1,0,10,10\"", "at least 0"}},
        {{"--safe-area", "0,0,0,10"}, {"--safe-area \"0,0,0,10\"", "at least 1"}},
        {{"--safe-area", "0,0,a,10"}, {"--safe-area \"0,0,a,10\""}},
        {{"--safe-area", "0,0,541,960"}, {"--safe-area 0,0,541,960", "does not fit the 540x960 window"}},
        {{"--frames", "-1"}, {"--frames \"-1\"", "at least 1"}},
        {{"--frames", "0"}, {"--frames \"0\"", "at least 1"}},
        {{"--frames", "1.5"}, {"--frames \"1.5\""}},
        {{"--frames", "99999999999"}, {"--frames \"99999999999\""}},
        {{"--frames="}, {"--frames \"\""}},
        {{"--scene", "Foo"}, {"--scene \"Foo\"", "only \"Game\""}},
        {{"--scene", "game"}, {"--scene \"game\""}},
        {{"--scene"}, {"--scene needs Game"}},
        {{"--data-dir"}, {"--data-dir needs DIR"}},
        {{"--data-dir="}, {"--data-dir \"\"", "expected a path"}},
        {{"--settings"}, {"--settings needs FILE"}},
        {{"--resources", ""}, {"--resources \"\"", "expected a path"}},
        {{"--script", "--frames", "3"}, {"--script needs FILE"}},
        {{"--headless=yes"}, {"--headless takes no value", "\"yes\""}},
        {{"--help=1"}, {"--help takes no value"}},
        {{"--headless", "--headless"}, {"--headless given twice"}},
        {{"--size", "10x10", "--size=20x20"}, {"--size given twice"}},
        {{"--headless", "extra"}, {"unexpected argument", "\"extra\""}},
        {{"--size", "1\n2"}, {"\"1\\x0A2\""}},
    };
    for (const auto& c : cases) {
        std::ostringstream trace;
        for (const auto& arg : c.args) trace << "[" << arg << "] ";
        SCOPED_TRACE(trace.str());
        try {
            CommandLine::Parse(c.args);
            ADD_FAILURE() << "accepted";
        } catch (const UsageError& error) {
            const std::string message = error.what();
            EXPECT_EQ(message.find('\n'), std::string::npos) << message;
            for (const auto& fragment : c.fragments)
                EXPECT_NE(message.find(fragment), std::string::npos) << message << " lacks " << fragment;
        }
    }
}

TEST(CommandLine, HelpListsEveryOptionOnItsOwnLine) {
    const std::string help = CommandLine::HelpText();
    for (const char* line :
         {"  --data-dir DIR ", "  --settings FILE ", "  --resources DIR ", "  --size WxH ", "  --dpi N ",
          "  --safe-area X,Y,W,H ", "  --headless ", "  --fixed-dt ", "  --frames N ", "  --script FILE ",
          "  --scene Game ", "  --trailer ", "  --today YYYY-MM-DD ", "  --version ", "  --help "})
        EXPECT_NE(help.find(std::string("\n") + line), std::string::npos) << line;
    EXPECT_NE(help.find("\n  statsUrl "), std::string::npos);
    EXPECT_NE(help.find("\n  tap-hex Q R "), std::string::npos);
}

}  // namespace
