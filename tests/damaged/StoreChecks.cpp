#include "tests/damaged/StoreChecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <limits>

#include "board/ColorBlindMarks.h"
#include "game/AudioController.h"
#include "levels/LevelPackLoader.h"
#include "platform/PreferencesStore.h"
#include "platform/TextResources.h"
#include "platform/WindowGeometry.h"
#include "progress/AskForRateManager.h"
#include "progress/HintCountManager.h"
#include "progress/LevelSaveStateSaver.h"
#include "progress/LevelSaveStateSerializer.h"
#include "progress/LevelSwapsSaver.h"
#include "progress/PerfectLevels.h"
#include "progress/PrefsManager.h"
#include "progress/ProgressSaver.h"
#include "progress/ProgressSerializer.h"
#include "stats/StatsData.h"

namespace DamagedTests {

namespace {

using Position = std::pair<std::int32_t, std::int32_t>;

// The checks look at every key the game keeps, except the one a case checks itself.
class KeyChecks {
public:
    KeyChecks(const StoreRun& run, const Expectations& expect) : _run(run), _expect(expect) {}

    // The row of a key this run must have checked, or none when the case checks it itself.
    std::optional<RawRow> Row(const std::string& key) const {
        if (key == _expect.damagedKey) return std::nullopt;
        return _run.Read(key);
    }

    // A present value of an int key: the store's int type, inside 32 bits, at least `lowest`.
    void ExpectCount(const std::string& key, std::int64_t lowest, bool required) const {
        const auto row = Row(key);
        if (!row) {
            EXPECT_FALSE(required && key != _expect.damagedKey) << key << " is missing";
            return;
        }
        const auto* number = std::get_if<std::int64_t>(&row->value);
        ASSERT_TRUE(row->type == "int" && number) << key << " holds " << row->type << " " << Describe(row->value);
        EXPECT_GE(*number, lowest) << key;
        EXPECT_LE(*number, std::numeric_limits<std::int32_t>::max()) << key;
    }

    void ExpectAtMost(const std::string& key, std::int64_t highest) const {
        const auto row = Row(key);
        if (const auto* number = row ? std::get_if<std::int64_t>(&row->value) : nullptr) {
            EXPECT_LE(*number, highest) << key;
        }
    }

    std::optional<std::string> Text(const std::string& key) const {
        const auto row = Row(key);
        if (!row) return std::nullopt;
        const auto* text = std::get_if<std::string>(&row->value);
        EXPECT_TRUE(row->type == "string" && text) << key << " holds " << row->type << " " << Describe(row->value);
        return text ? std::optional<std::string>(*text) : std::nullopt;
    }

    void ExpectVolume(const std::string& key) const {
        const auto row = Row(key);
        if (!row) return;
        const auto* volume = std::get_if<double>(&row->value);
        ASSERT_TRUE(row->type == "float" && volume) << key << " holds " << row->type << " " << Describe(row->value);
        EXPECT_TRUE(std::isfinite(*volume) && *volume >= 0 && *volume <= 1) << key << " = " << *volume;
    }

    void ExpectProgress() const {
        const auto text = Text(Engine::Progress::ProgressSaver::Key);
        if (!text) {
            EXPECT_FALSE(_expect.visit.solve || _expect.baselineKept) << "progress is missing";
            return;
        }
        Engine::Progress::GameProgress progress;
        ASSERT_NO_THROW(progress = Engine::Progress::ProgressSerializer::Deserialize(*text)) << text->substr(0, 200);
        auto levelsOf = [&](const std::string& pack) {
            const auto& packs = progress.LevelPacksProgress;
            const auto found =
                std::find_if(packs.begin(), packs.end(), [&](const auto& p) { return p.LevelPackId == pack; });
            return found == packs.end() ? std::vector<Engine::Progress::LevelProgress>{} : found->LevelsProgress;
        };
        if (_expect.visit.solve) {
            const auto tiny = levelsOf("levelpack1");
            const auto first = std::find_if(tiny.begin(), tiny.end(), [](const auto& l) { return l.Level == 1; });
            ASSERT_NE(first, tiny.end()) << "the solve of Tiny 1 is not in " << text->substr(0, 200);
            EXPECT_TRUE(first->Solved);
            ASSERT_EQ(first->Times.size(), 1u);
            EXPECT_GE(first->Times[0], 0);
            EXPECT_LE(first->Times[0], 60);
        }
        if (_expect.baselineKept) {
            const auto small = levelsOf("levelpack2");
            EXPECT_EQ(std::count_if(small.begin(), small.end(), [](const auto& l) { return l.Solved; }), 20)
                << "the seeded solves are gone: " << text->substr(0, 200);
        }
    }

    // The level just played: a marker for level 2 after a solve, else level 1 after the first swap.
    void ExpectSavedLevel() const {
        const auto text = Text(Engine::LevelSaveState::LevelSaveStateSaver::Key);
        if (_expect.damagedKey == Engine::LevelSaveState::LevelSaveStateSaver::Key || !_expect.visit.script.empty())
            return;
        ASSERT_TRUE(text) << "no saved level after playing one";
        Engine::LevelSaveState::LevelSaveState saved;
        ASSERT_NO_THROW(saved = Engine::LevelSaveState::LevelSaveStateSerializer::Deserialize(*text)) << *text;
        EXPECT_EQ(saved.LevelPackId, "levelpack1");
        if (_expect.visit.solve) {
            EXPECT_EQ(saved.Level, 2) << *text;
            EXPECT_TRUE(saved.Hexes.empty()) << *text;
            return;
        }
        EXPECT_EQ(saved.Level, 1) << *text;
        EXPECT_EQ(PositionsById(saved), SwappedLevelOne()) << *text;
    }

    // The swap count belongs to the board just saved: one swap on Tiny 1, none after its solve.
    void ExpectSwapCount(const Platform::PreferencesStore& store) const {
        const auto text = Text(Engine::Progress::LevelSwapsSaver::Key);
        if (_expect.damagedKey == Engine::Progress::LevelSwapsSaver::Key) return;
        if (_expect.visit.solve || !_expect.visit.script.empty()) {
            if (text) {
                EXPECT_TRUE(Engine::Progress::LevelSwapsSaver::Load(store)) << "unreadable count " << *text;
            }
            return;
        }
        ASSERT_TRUE(text) << "no swap count beside the saved board";
        EXPECT_EQ(Engine::Progress::LevelSwapsSaver::Load(store), (Engine::Progress::LevelSwaps{"levelpack1", 1, 1}))
            << *text;
    }

    // Two swaps within the par of 2 and no hint: the solve of Tiny 1 earns its mark.
    void ExpectPerfectLevels() const {
        const auto text = Text(Engine::Progress::PerfectLevels::Key);
        if (!text) {
            EXPECT_FALSE(_expect.visit.solve && _expect.damagedKey != Engine::Progress::PerfectLevels::Key)
                << "the perfect solve is not stored";
            return;
        }
        const auto table = Engine::Progress::PerfectLevels::Parse(*text);
        EXPECT_EQ(Engine::Progress::PerfectLevels::Serialize(table), *text)
            << "stored marks the reader does not read back";
        if (_expect.visit.solve) {
            EXPECT_TRUE(table.contains("levelpack1") && table.at("levelpack1").contains(1)) << *text;
        }
    }

    void ExpectRateAnswer() const {
        ExpectCount(Engine::AskForRateManager::AskAgainKey, 0, _expect.visit.answerRatePrompt);
        if (const auto again = Row(Engine::AskForRateManager::AskAgainKey); again && _expect.visit.answerRatePrompt) {
            EXPECT_EQ(Describe(again->value), "1");
        }
        const auto text = Text(Engine::AskForRateManager::AskedTimeKey);
        if (!text) {
            EXPECT_FALSE(_expect.visit.answerRatePrompt &&
                         _expect.damagedKey != Engine::AskForRateManager::AskedTimeKey)
                << "the answer's time is missing";
            return;
        }
        std::int64_t stored = 0;
        const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), stored);
        ASSERT_TRUE(error == std::errc() && end == text->data() + text->size()) << *text;
        constexpr std::int64_t marker = std::int64_t(1) << 62;
        EXPECT_NE(stored & marker, 0) << *text;
        if (_expect.visit.answerRatePrompt) {
            const std::int64_t now = Engine::AskForRateManager::TicksOf(std::chrono::system_clock::now());
            const std::int64_t tenMinutes = std::int64_t(10'000'000) * 600;
            EXPECT_LT(std::abs(now - (stored & ~marker)), tenMinutes) << *text;
        }
    }

    void ExpectStatistics() const {
        EXPECT_TRUE(_run.SessionStarted()) << "the statistics session never started";
        const std::string prefix = StatsClient::StatsData::KeyPrefix;
        const bool session = _run.SessionStarted();
        ExpectCount(prefix + "session-number", session ? 1 : 0, session);
        ExpectCount(prefix + "session-number-today", session ? 1 : 0, session);
        const bool daily = _run.DailyPlayingSent();
        ExpectCount(prefix + "daily-playing-daycount", daily ? 1 : 0, daily);
        for (const char* day : {"current-day", "first-time", "last-daily-playing-date"}) {
            const auto stamp = Text(prefix + day);
            if (stamp) {
                EXPECT_EQ(stamp->size(), 8u) << day << " = " << stamp->substr(0, 80);
            }
        }
        if (session) {
            EXPECT_EQ(Text(prefix + "current-day"), StoreRun::ServerDay);
        }
        if (daily) {
            EXPECT_EQ(Text(prefix + "last-daily-playing-date"), StoreRun::ServerDay);
        }
    }

    void ExpectWindowGeometry() const {
        const auto text = Text(Platform::WindowGeometry::Key);
        if (text) {
            EXPECT_TRUE(Platform::WindowGeometry::Parse(*text)) << text->substr(0, 80);
        }
    }

private:
    static std::vector<std::pair<std::int32_t, Position>> PositionsById(
        const Engine::LevelSaveState::LevelSaveState& state) {
        std::vector<std::pair<std::int32_t, Position>> positions;
        for (const auto& hex : state.Hexes) positions.push_back({hex.Id, hex.Coords});
        std::sort(positions.begin(), positions.end());
        return positions;
    }

    static std::vector<std::pair<std::int32_t, Position>> SwappedLevelOne() {
        Platform::TextResources::SetRoot(QUILLORA_RESOURCES_DIR);
        std::vector<std::pair<std::int32_t, Position>> positions;
        for (const auto& cell : Engine::LevelPack::LevelPackLoader::Load("levelpack1", 0).Cells) {
            Position at{cell.X, cell.Y};
            if (at == StoreRun::FirstSwapA)
                at = StoreRun::FirstSwapB;
            else if (at == StoreRun::FirstSwapB)
                at = StoreRun::FirstSwapA;
            positions.push_back({cell.Id, at});
        }
        std::sort(positions.begin(), positions.end());
        return positions;
    }

    const StoreRun& _run;
    const Expectations& _expect;
};

}  // namespace

void StoreChecks::ExpectSound(const StoreRun& run, const Expectations& expect) {
    testing::internal::CaptureStderr();
    const Platform::PreferencesStore store(run.PrefsFile());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "the next run cannot open the store as it was left";
    const KeyChecks checks(run, expect);
    checks.ExpectCount(Engine::PrefsManager::Key, 1, true);
    checks.ExpectCount(Engine::HintCountManager::Key, 0, true);
    checks.ExpectVolume(Game::AudioController::MusicVolumeKey);
    checks.ExpectVolume(Game::AudioController::SoundVolumeKey);
    checks.ExpectCount(Game::ColorBlindMarks::Key, 0, false);
    checks.ExpectAtMost(Game::ColorBlindMarks::Key, 1);
    checks.ExpectProgress();
    checks.ExpectSavedLevel();
    checks.ExpectSwapCount(store);
    checks.ExpectPerfectLevels();
    checks.ExpectRateAnswer();
    checks.ExpectStatistics();
    checks.ExpectWindowGeometry();
}

}  // namespace DamagedTests
