#include "tests/damaged/StoreRun.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "game/AudioController.h"
#include "platform/PreferencesStore.h"
#include "progress/HintCountManager.h"
#include "progress/PrefsManager.h"
#include "progress/ProgressSaver.h"
#include "stats/StatsData.h"

namespace DamagedTests {

namespace {

std::string TapHex(std::pair<int, int> at) {
    return "tap-hex " + std::to_string(at.first) + " " + std::to_string(at.second) + "\n";
}

// Twenty levels of the second pack: enough for the rate prompt, and the first pack's level menu
// still opens on level 1.
Engine::Progress::GameProgress TwentySmallLevels() {
    Engine::Progress::LevelPackProgress pack{"levelpack2", {}};
    for (int level = 1; level <= 20; ++level) pack.LevelsProgress.push_back({level, true, {40 + level}});
    return {{pack}};
}

void Bind(sqlite3_stmt* stmt, int index, const RawValue& value) {
    if (const auto* number = std::get_if<std::int64_t>(&value)) {
        sqlite3_bind_int64(stmt, index, *number);
    } else if (const auto* real = std::get_if<double>(&value)) {
        sqlite3_bind_double(stmt, index, *real);
    } else if (const auto* text = std::get_if<std::string>(&value)) {
        sqlite3_bind_text64(stmt, index, text->data(), text->size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    } else {
        const auto& bytes = std::get<Blob>(value).bytes;
        sqlite3_bind_blob64(stmt, index, bytes.data(), bytes.size(), SQLITE_TRANSIENT);
    }
}

RawValue Column(sqlite3_stmt* stmt, int index) {
    switch (sqlite3_column_type(stmt, index)) {
        case SQLITE_INTEGER:
            return std::int64_t(sqlite3_column_int64(stmt, index));
        case SQLITE_FLOAT:
            return sqlite3_column_double(stmt, index);
        case SQLITE_BLOB: {
            const auto* bytes = static_cast<const unsigned char*>(sqlite3_column_blob(stmt, index));
            return Blob{{bytes, bytes + sqlite3_column_bytes(stmt, index)}};
        }
        default: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, index));
            return text ? std::string(text, sqlite3_column_bytes(stmt, index)) : std::string();
        }
    }
}

// Runs `each` on one statement of a fresh connection; failures fail the test.
template <class Each>
void WithStatement(const fs::path& file, const char* sql, Each&& each) {
    sqlite3* db = nullptr;
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) {
        ADD_FAILURE() << "cannot open " << file << ": " << sqlite3_errmsg(db);
    } else {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK)
            ADD_FAILURE() << sql << ": " << sqlite3_errmsg(db);
        else
            each(stmt);
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
}

}  // namespace

StoreRun::StoreRun()
    : _dir(fs::temp_directory_path() / ("quillora-damaged-" + std::to_string(::getpid()) + "-" +
                                        testing::UnitTest::GetInstance()->current_test_info()->name())) {
    fs::remove_all(_dir);
    fs::create_directories(DataDir());
}

StoreRun::~StoreRun() {
    std::error_code ignored;
    if (!testing::Test::HasFailure()) fs::remove_all(_dir, ignored);
}

void StoreRun::SeedReturningPlayer() const {
    Platform::PreferencesStore store(PrefsFile());
    store.SetInt(Engine::PrefsManager::Key, 3);
    store.SetInt(Engine::HintCountManager::Key, 2);
    store.SetFloat(Game::AudioController::MusicVolumeKey, 0.4f);
    store.SetFloat(Game::AudioController::SoundVolumeKey, 0.7f);
    Engine::Progress::ProgressSaver::Save(store, TwentySmallLevels());
    const std::string stats = StatsClient::StatsData::KeyPrefix;
    store.SetString(stats + "first-time", "20231201");
    store.SetString(stats + "current-day", "20231231");
    store.SetInt(stats + "session-number", 2);
    store.SetInt(stats + "session-number-today", 1);
    store.SetString(stats + "last-daily-playing-date", "20231231");
    store.SetInt(stats + "daily-playing-daycount", 2);
    store.Save();
}

void StoreRun::WriteRows(const std::vector<RawRow>& rows) const {
    for (const RawRow& row : rows)
        WithStatement(PrefsFile(), "INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)",
                      [&](sqlite3_stmt* stmt) {
                          sqlite3_bind_text(stmt, 1, row.key.c_str(), -1, SQLITE_TRANSIENT);
                          sqlite3_bind_text(stmt, 2, row.type.c_str(), -1, SQLITE_TRANSIENT);
                          Bind(stmt, 3, row.value);
                          EXPECT_EQ(sqlite3_step(stmt), SQLITE_DONE) << row.key;
                      });
}

void StoreRun::DeleteKeys(const std::vector<std::string>& keys) const {
    for (const std::string& key : keys)
        WithStatement(PrefsFile(), "DELETE FROM prefs WHERE key = ?1", [&](sqlite3_stmt* stmt) {
            sqlite3_bind_text(stmt, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            EXPECT_EQ(sqlite3_step(stmt), SQLITE_DONE) << key;
        });
}

std::string StoreRun::Script(const Visit& visit) const {
    if (!visit.script.empty()) return visit.script;
    std::string script = "wait 1\n";
    if (visit.answerRatePrompt) script += "tap-text Later\nwait 1\n";
    if (visit.openSettings) {
        script += "tap-text Settings\nwait 1\n";
        if (visit.flipMarks) script += "tap-text Colour-blind marks\nwait 0.5\n";
        script += "tap-text Close\nwait 1\n";
    }
    script += visit.continueSaved ? "tap-text Tiny 1\nwait 2\n"
                                  : "tap-text Levels\nwait 1\ntap-text Tiny\nwait 1\ntap-text 1\nwait 2\n";
    script += TapHex(FirstSwapA) + "wait 0.3\n" + TapHex(FirstSwapB) + "wait 1.2\n";
    if (visit.solve) script += TapHex(SecondSwapA) + "wait 0.3\n" + TapHex(SecondSwapB) + "wait 3\n";
    return script + "quit\n";
}

Testing::ProcessResult StoreRun::Play(const Visit& visit) {
    const fs::path script = _dir / "play.txt", settings = _dir / "settings.json";
    std::ofstream(script) << Script(visit);
    std::ofstream(settings) << R"({"statsUrl": ")" << _server.Url()
                            << R"(", "storePageUrl": "https://store.example.org/quillora"})";
    std::vector<std::string> args{"--fixed-dt",      "--data-dir", DataDir().string(), "--settings",
                                  settings.string(), "--script",   script.string()};
    if (!visit.realWindow) {
        args.insert(args.begin(), "--headless");
        return Testing::ProcessRunner::Run(QUILLORA_BINARY, args);
    }
    // No sound card under xvfb: the dummy driver keeps the audio library quiet.
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    args.insert(args.begin(), {"-a", QUILLORA_BINARY});
    return Testing::ProcessRunner::Run("/usr/bin/xvfb-run", args);
}

std::optional<RawRow> StoreRun::Read(const std::string& key) const {
    std::optional<RawRow> row;
    WithStatement(PrefsFile(), "SELECT type, value FROM prefs WHERE key = ?1", [&](sqlite3_stmt* stmt) {
        sqlite3_bind_text(stmt, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(stmt) == SQLITE_ROW) {
            const auto* type = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
            row = RawRow{key, type ? type : "", Column(stmt, 1)};
        }
    });
    return row;
}

std::vector<fs::path> StoreRun::MovedAside() const {
    std::vector<fs::path> aside;
    for (const auto& entry : fs::directory_iterator(DataDir()))
        if (const std::string name = entry.path().filename().string();
            name.starts_with("prefs.sqlite3.corrupt-") && !name.ends_with("-wal") && !name.ends_with("-shm"))
            aside.push_back(entry.path());
    return aside;
}

bool StoreRun::SessionStarted() const {
    for (const std::string& target : _server.Targets())
        if (target.starts_with("/start?")) return true;
    return false;
}

bool StoreRun::DailyPlayingSent() const {
    for (const std::string& target : _server.Targets())
        if (target.find("daily_playing") != std::string::npos) return true;
    return false;
}

std::string Describe(const RawValue& value) {
    if (const auto* number = std::get_if<std::int64_t>(&value)) return std::to_string(*number);
    if (const auto* real = std::get_if<double>(&value)) return std::to_string(*real);
    if (const auto* text = std::get_if<std::string>(&value))
        return text->size() > 80 ? "'" + text->substr(0, 80) + "...' (" + std::to_string(text->size()) + " bytes)"
                                 : "'" + *text + "'";
    return "blob of " + std::to_string(std::get<Blob>(value).bytes.size()) + " bytes";
}

}  // namespace DamagedTests
