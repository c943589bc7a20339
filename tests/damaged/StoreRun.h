#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "tests/support/ProcessRunner.h"
#include "tests/support/StatsServer.h"

namespace DamagedTests {

namespace fs = std::filesystem;

// A value bound as SQLite keeps it: the store's own kinds and whatever else a damaged file holds.
struct Blob {
    std::vector<unsigned char> bytes;
    bool operator==(const Blob&) const = default;
};
using RawValue = std::variant<std::int64_t, double, std::string, Blob>;

// One row of the prefs table as it lies on disk: the type column and the value's storage class.
struct RawRow {
    std::string key;
    std::string type;
    RawValue value;
};

// What the script does between reaching the main menu and quitting.
struct Visit {
    bool answerRatePrompt = false;  // the rate prompt is up: answer "ask again later"
    bool openSettings = false;      // open and close the settings dialog, which stores the volumes
    bool flipMarks = false;         // in the settings dialog, flip the colour-blind marks switch
    bool continueSaved = false;     // open Tiny 1 with the start button, which reads "Tiny 1" only
                                    // when the store holds a level to continue
    bool solve = false;             // finish the level instead of leaving it after one swap
    bool realWindow = false;        // an X11 window under xvfb-run instead of a headless run
    std::string script{};           // when set, the whole script instead of the steps above
};

// The data folder of one run of the real program, seeded before it and read back after it.
// Every run talks to a statistics server on loopback, so the "stats." keys are written too.
class StoreRun {
public:
    // The positions the first cells of Tiny 1 swap in every run, and the second swap that solves it.
    static constexpr std::pair<int, int> FirstSwapA{1, -1}, FirstSwapB{-1, 0};
    static constexpr std::pair<int, int> SecondSwapA{0, -1}, SecondSwapB{1, -1};
    // The day stamp the loopback statistics server hands out.
    static constexpr const char* ServerDay = "20240101";

    StoreRun();
    ~StoreRun();
    StoreRun(const StoreRun&) = delete;
    StoreRun& operator=(const StoreRun&) = delete;

    fs::path Folder() const { return _dir; }
    fs::path DataDir() const { return _dir / "data"; }
    fs::path PrefsFile() const { return DataDir() / "prefs.sqlite3"; }

    // A returning player: third run, two hints, volumes set, 20 levels of "Small" solved,
    // statistics sessions on an earlier day. Written through the game's own store.
    void SeedReturningPlayer() const;
    // Rows written over whatever the file holds, straight through SQLite.
    void WriteRows(const std::vector<RawRow>& rows) const;
    void DeleteKeys(const std::vector<std::string>& keys) const;

    Testing::ProcessResult Play(const Visit& visit);

    // The row as stored, or none without one.
    std::optional<RawRow> Read(const std::string& key) const;
    // Copies of the store that the game moved aside as unusable (their journals not counted).
    std::vector<fs::path> MovedAside() const;
    bool SessionStarted() const;
    bool DailyPlayingSent() const;

private:
    std::string Script(const Visit& visit) const;

    fs::path _dir;
    RateTests::StatsServer _server;
};

// Text of a stored value, for messages.
std::string Describe(const RawValue& value);

}  // namespace DamagedTests
