// Levels made on the device, played through the game's real scenes: today's level from the main
// menu, a restart in the middle of it, endless levels one after another, and their solves in
// the records and the interstitials' schedule.
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "ads/AdProvider.h"
#include "ads/InterstitialAdDisplayer.h"
#include "app/OfferedJobs.h"
#include "levelgen/lib/LevelMaker.h"
#include "levelgen/lib/LevelMakingJob.h"
#include "levelgen/lib/MadeLevelJob.h"
#include "levelgen/lib/MadeLevels.h"
#include "levels/MadeLevelShelf.h"
#include "menus/GradeMark.h"
#include "menus/MoreLevelsPanel.h"
#include "platform/LocalDate.h"
#include "platform/SideJobs.h"
#include "platform/ui/Text.h"
#include "progress/DailyRecordSaver.h"
#include "progress/EndlessRecordSaver.h"
#include "progress/LevelSaveStateSaver.h"
#include "progress/MadeLevelResults.h"
#include "progress/MadeLevelSaver.h"
#include "settings/AppSettings.h"
#include "tests/play/PlayScene.h"
#include "tests/support/SolvingSwaps.h"

namespace PlayTests {
namespace {

using Engine::LevelPack::MadeLevelPack;
using namespace std::chrono_literals;

LevelGen::CalendarDay Today() {
    const std::chrono::year_month_day today = Platform::LocalDate::Today();
    return {static_cast<int>(today.year()), static_cast<int>(static_cast<unsigned>(today.month())),
            static_cast<int>(static_cast<unsigned>(today.day()))};
}

LevelGen::MadeLevel Made(const LevelGen::MadeLevelSpec& spec) {
    LevelGen::LevelMaker maker(spec);
    while (!maker.Advance(std::chrono::hours(1))) {
    }
    return maker.Result();
}

using Layout = std::map<int, Position>;

Layout LayoutOf(const Engine::LevelPack::Level& level) {
    Layout layout;
    for (const auto& cell : level.Cells) layout[cell.Id] = {cell.X, cell.Y};
    return layout;
}

class MadeLevelPlay : public testing::Test {
protected:
    // The game's scenes hand the making to the jobs the program offers.
    MadeLevelPlay() { App::OfferedJobs::Offer(); }
    ~MadeLevelPlay() override { Engine::AppSettings::Install(nullptr); }

    // Until the Game scene plays a level of `packId` whose cells have all popped up. Making
    // runs on its own thread, so this waits in real time.
    void WaitForLevel(PlayScene& scene, const std::string& packId, const std::string& id) {
        ASSERT_TRUE(scene.host.StepInRealTimeUntil(
            [&] {
                const auto* controllers = Platform::GameObject::Find("Controllers");
                const auto* controller = controllers ? controllers->GetComponent<Game::GameController>() : nullptr;
                const auto* made = Engine::LevelPack::MadeLevelShelf::Find(packId);
                return controller && controller->HasLevel() && controller->GetLevelPack().Id == packId && made &&
                       made->Id == id && !scene.Engine().Navigating();
            },
            60s));
        scene.WaitForBoard();
    }
    // Where each cell of the board stands, by its id.
    static Layout Board(PlayScene& scene) {
        Layout layout;
        for (const auto* cell : scene.Grid().HexCells) layout[cell->Id] = {cell->HexCoords.x, cell->HexCoords.y};
        return layout;
    }
    // The level on the shelf with its cells where the board has them.
    static Engine::LevelPack::Level BoardLevel(PlayScene& scene, const std::string& packId) {
        Engine::LevelPack::Level level = Engine::LevelPack::MadeLevelShelf::Find(packId)->Level;
        const Layout board = Board(scene);
        for (auto& cell : level.Cells) std::tie(cell.X, cell.Y) = board.at(cell.Id);
        return level;
    }
    static void Solve(PlayScene& scene, const std::string& packId) {
        for (const auto& swap : Testing::SolvingSwaps::For(BoardLevel(scene, packId))) scene.SwapAndSettle(swap);
    }
    // From the level menu's chooser: endless levels of Small at its highest grade.
    static void OpenSmallsHighestGrade(PlayScene& play) {
        const auto grades = LevelGen::MadeLevels::GradesFor(1);
        play.Engine().OpenLevelMenu();
        play.Settle();
        ASSERT_TRUE(play.Tap("More levels"));
        ASSERT_TRUE(play.Tap("Small"));
        auto& chooser = play.Get<LevelMenu::MoreLevelsPanel>("MoreLevels");
        chooser.ChooseGrade(static_cast<int>(grades.size()) - 1);
        EXPECT_EQ(chooser.Size(), 1);
        EXPECT_EQ(chooser.Grade(), grades.back());
        ASSERT_TRUE(play.Tap("Play"));
    }
    void OpenDaily(PlayScene& scene) {
        scene.Boot();
        ASSERT_TRUE(scene.Tap("Daily"));
        WaitForLevel(scene, MadeLevelPack::DailyPackId, daily.Id);
    }

    const LevelGen::MadeLevelSpec daily = LevelGen::MadeLevels::Daily(Today());
};

TEST_F(MadeLevelPlay, TheMainMenusDailyOpensTodaysLevelWithItsPar) {
    PlayScene play;
    OpenDaily(play);
    const LevelGen::MadeLevel made = Made(daily);
    EXPECT_EQ(Board(play), LayoutOf(made.Level));
    EXPECT_EQ(play.Controller().Session().Par(), made.Par);
    EXPECT_EQ(play.Get<Engine::GradeMark>("GradeTab/Grade").Grade(), made.Grade);
    const std::string title = play.Get<Platform::Text>("LevelLabel").GetText();
    EXPECT_EQ(title.rfind("Daily " + std::to_string(Today().Day) + " ", 0), 0u) << title;
    EXPECT_TRUE(play.Touch().Enabled());
}

// The restart is a new runtime on what the first one stored; the packs' saved board is left as
// it was.
TEST_F(MadeLevelPlay, ARestartMidLevelResumesTheSameCellsPositionsAndCount) {
    const std::string packBoard = R"({"LevelPackId":"levelpack2","Level":4,"Hexes":[]})";
    std::map<std::string, std::string> stored;
    Layout before;
    {
        PlayScene play;
        play.store.SetString(Engine::LevelSaveState::LevelSaveStateSaver::Key, packBoard);
        OpenDaily(play);
        const auto swaps = Testing::SolvingSwaps::For(BoardLevel(play, MadeLevelPack::DailyPackId));
        ASSERT_GT(swaps.size(), 1u);
        play.SwapAndSettle(swaps.front());
        before = Board(play);
        for (const char* key : {"made_level_daily", "save_state_daily", "level_swaps_daily", "save_state"})
            stored[key] = play.store.GetString(key);
    }
    PlayScene play;
    for (const auto& [key, value] : stored) play.store.SetString(key, value);
    OpenDaily(play);
    EXPECT_EQ(Board(play), before);
    EXPECT_EQ(play.Controller().Session().Swaps(), 1);
    EXPECT_EQ(play.store.GetString(Engine::LevelSaveState::LevelSaveStateSaver::Key), packBoard);
}

// A board stored on a level another generator made is not laid on today's level: the level is
// made afresh and starts from its own layout.
TEST_F(MadeLevelPlay, ABoardOfAnotherGeneratorsLevelIsNeverResumed) {
    PlayScene play;
    MadeLevelPack older;
    older.PackId = MadeLevelPack::DailyPackId;
    older.Id = daily.Id + "-older";
    older.Name = "Daily";
    older.Level = Made(daily).Level;
    Engine::Progress::MadeLevelSaver::Save(play.store, older);
    Engine::LevelSaveState::LevelSaveState board{MadeLevelPack::DailyPackId, 1, {}};
    for (const auto& cell : older.Level.Cells) board.Hexes.push_back({cell.Id, {cell.TargetX, cell.TargetY}, false});
    Engine::LevelSaveState::LevelSaveStateSaver::Save(play.store, board);
    OpenDaily(play);
    EXPECT_EQ(Board(play), LayoutOf(older.Level));
    EXPECT_FALSE(play.Controller().IsSolved());
    EXPECT_EQ(Engine::Progress::MadeLevelSaver::Load(play.store, MadeLevelPack::DailyPackId)->Id, daily.Id);
}

// The schedule asks for an ad after one solve in the session and two over all runs, one of them a
// made level solved in an earlier run; the ad network answers at once.
TEST_F(MadeLevelPlay, SolvingTheDailyMarksTodayAndCountsForTheInterstitials) {
    Engine::AppSettings settings;
    settings.adNetwork = Engine::AdNetworkChoice::Test;
    settings.adTest.adLoadLatencySeconds = 0;
    settings.levelsSolvedTotalRequired = 2;
    settings.levelsSolvedInSessionRequired = 1;
    settings.secondsToShowAd = 10000;
    PlayScene play;
    play.store.SetInt(Engine::Progress::MadeLevelResults::SolvedKey, 1);
    Platform::Services::Install(&play.store, &settings.adTest);
    Engine::AppSettings::Install(&settings);
    OpenDaily(play);
    auto& displayer = *Engine::Ad::InterstitialAdDisplayer::Get();
    ASSERT_TRUE(play.host.StepInRealTimeUntil([] { return Engine::Ad::AdProvider::Get()->SdkInitialized(); }));
    play.host.StepInRealTimeFor(200ms);
    EXPECT_FALSE(displayer.ShouldBeShown()) << "no level solved yet";
    Solve(play, MadeLevelPack::DailyPackId);
    ASSERT_TRUE(play.Controller().IsSolved());
    EXPECT_TRUE(play.host.StepInRealTimeUntil([&] { return displayer.ShouldBeShown(); }));
    const auto record = Engine::Progress::DailyRecordSaver::Load(play.store);
    EXPECT_TRUE(record.SolvedOn(std::chrono::sys_days(Platform::LocalDate::Today())));
    EXPECT_EQ(record.Streak, 1);
    EXPECT_FALSE(play.store.HasKey("save_state_daily")) << "a solved level leaves no board";
    EXPECT_EQ(Engine::Progress::MadeLevelResults::SolvedCount(play.store), 2);
}

TEST_F(MadeLevelPlay, NextAfterAnEndlessLevelMakesTheKindsNextAndCountsTheSolve) {
    constexpr int size = 1;
    const auto grades = LevelGen::MadeLevels::GradesFor(size);
    const int grade = grades.back();
    PlayScene play;
    play.Boot();
    OpenSmallsHighestGrade(play);
    const auto first = LevelGen::MadeLevels::Endless(size, grade, 0);
    WaitForLevel(play, MadeLevelPack::EndlessPackId, first.Id);
    EXPECT_EQ(Board(play), LayoutOf(Made(first).Level));
    Solve(play, MadeLevelPack::EndlessPackId);
    ASSERT_TRUE(play.Controller().IsSolved());
    ASSERT_TRUE(play.host.StepUntil([&] { return play.Tap("Next"); }));
    const auto second = LevelGen::MadeLevels::Endless(size, grade, 1);
    WaitForLevel(play, MadeLevelPack::EndlessPackId, second.Id);
    EXPECT_EQ(Board(play), LayoutOf(Made(second).Level));
    EXPECT_FALSE(play.Controller().IsSolved());
    const auto tally = Engine::Progress::EndlessRecordSaver::Load(play.store).Of({size, grade});
    EXPECT_EQ(tally.NextSeed, 2);
    EXPECT_EQ(tally.Solved, 1);
    EXPECT_TRUE(tally.BestSeconds.has_value());
    EXPECT_EQ(Engine::Progress::EndlessRecordSaver::Load(play.store).Of({size, grades.front()}).NextSeed,
              grades.size() > 1 ? 0 : 2);
}

// The levels a player is about to ask for are made ahead: today's as the game starts, and the next
// endless level of a kind while one of it is played. Asked for, they play without being made
// again.
TEST_F(MadeLevelPlay, TodaysLevelAndTheNextEndlessOneAreMadeAheadOfTheirAsking) {
    struct Jobs {
        std::mutex lock;
        std::vector<std::string> inputs;
        std::vector<std::string> Taken() {
            const std::lock_guard held(lock);
            return inputs;
        }
    };
    auto jobs = std::make_shared<Jobs>();
    Platform::SideJobs::Offer(LevelGen::MadeLevelJob::Name,
                              [jobs](const std::string& input, const Platform::SideJobs::Stopped& stopped) {
                                  {
                                      const std::lock_guard held(jobs->lock);
                                      jobs->inputs.push_back(input);
                                  }
                                  return LevelGen::LevelMakingJob::Make(input, stopped);
                              });
    const auto input = [](const LevelGen::MadeLevelSpec& spec) { return LevelGen::MadeLevelJob::Input(spec); };
    const int grade = LevelGen::MadeLevels::GradesFor(1).back();
    const auto endless = [&](int seed) {
        return LevelGen::MadeLevels::Endless(1, grade, static_cast<std::uint64_t>(seed));
    };

    // Jobs run on a thread of their own: each is seen once it has begun.
    const auto begun = [&](PlayScene& play, std::size_t count) {
        EXPECT_TRUE(play.host.StepInRealTimeUntil([&] { return jobs->Taken().size() >= count; }, 60s));
        return jobs->Taken();
    };

    PlayScene play;
    play.Boot();
    EXPECT_EQ(begun(play, 1), std::vector{input(daily)}) << "made as the game starts";
    ASSERT_TRUE(play.Tap("Daily"));
    WaitForLevel(play, MadeLevelPack::DailyPackId, daily.Id);
    EXPECT_EQ(jobs->Taken().size(), 1u) << "not made again when asked for";

    OpenSmallsHighestGrade(play);
    WaitForLevel(play, MadeLevelPack::EndlessPackId, endless(0).Id);
    EXPECT_EQ(begun(play, 3), (std::vector{input(daily), input(endless(0)), input(endless(1))}));
    Solve(play, MadeLevelPack::EndlessPackId);
    ASSERT_TRUE(play.host.StepUntil([&] { return play.Tap("Next"); }));
    WaitForLevel(play, MadeLevelPack::EndlessPackId, endless(1).Id);
    EXPECT_EQ(Board(play), LayoutOf(Made(endless(1)).Level));
    EXPECT_EQ(begun(play, 4), (std::vector{input(daily), input(endless(0)), input(endless(1)), input(endless(2))}))
        << "the second level was the one made ahead, and the third is under way";
}

}  // namespace
}  // namespace PlayTests
