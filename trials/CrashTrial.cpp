#include "trials/CrashTrial.h"

#include <fstream>

#include "trials/GameProcess.h"
#include "trials/KillPoint.h"
#include "trials/SeedSequence.h"
#include "trials/SessionScript.h"
#include "trials/SessionVerdict.h"

namespace Trials {

namespace fs = std::filesystem;

namespace {

// Far beyond a session's length on a loaded machine; a run that takes longer hangs.
constexpr std::chrono::seconds SessionTimeout{240};
// No advertising: an interstitial's real-time latency would make the run depend on the clock.
constexpr const char* Settings = R"({"adNetwork": "test", "adsEnabled": false, "statsUrl": ""})";

void Write(const fs::path& file, const std::string& text) { std::ofstream(file) << text; }

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\n";
    return text;
}

}  // namespace

CrashTrial::CrashTrial(fs::path game, fs::path workDir, bool keepFolders)
    : _game(std::move(game)), _workDir(std::move(workDir)), _keepFolders(keepFolders) {}

int CrashTrial::SessionCount(std::uint64_t seed) {
    SeedSequence random(seed);
    const auto draw = random.Between(0, 99);
    return draw < 50 ? 1 : draw < 75 ? 2 : draw < 90 ? 3 : 4;
}

TrialResult CrashTrial::Run(std::uint64_t seed) const {
    TrialResult result;
    result.seed = seed;
    const fs::path folder = _workDir / ("trial-" + std::to_string(seed));
    fs::remove_all(folder);
    fs::create_directories(folder / "data");
    Write(folder / "settings.json", Settings);
    SeedSequence sessions(seed);
    sessions.Next();  // the draw of SessionCount
    const int count = SessionCount(seed);
    try {
        for (int index = 1; index <= count; ++index)
            if (!RunSession(folder, index, sessions.Next(), result)) break;
    } catch (const std::exception& e) {
        result.failures.push_back(std::string("the trial itself failed: ") + e.what());
    }
    if (result.failures.empty() && !_keepFolders) fs::remove_all(folder);
    return result;
}

std::vector<std::string> CrashTrial::GameArguments(const fs::path& data, const fs::path& script,
                                                   const fs::path& settings) const {
    return {"--headless",      "--fixed-dt", "--data-dir", data.string(), "--settings",
            settings.string(), "--size",     "540x960",    "--script",    script.string()};
}

bool CrashTrial::RunSession(const fs::path& folder, int index, std::uint64_t seed, TrialResult& result) const {
    const std::string name = "session-" + std::to_string(index);
    const StoreSnapshot before = StoreSnapshot::Read(folder / "data", folder / (name + "-before"));
    const SessionScript script = SessionScript::Play(before);
    Write(folder / (name + ".txt"), script.Text());
    SeedSequence random(seed);
    const KillPoint kill = KillPoint::Draw(random, script.Phases());
    const GameProcess game(_game, GameArguments(folder / "data", folder / (name + ".txt"), folder / "settings.json"),
                           folder / (name + ".err"), folder / "data");
    const GameRun run = game.Run(kill, SessionTimeout);
    result.killPhases.push_back(run.killed ? kill.phase : "end");
    result.killsAfterWrites += run.killed && kill.writes > 0;

    std::vector<std::string> faults;
    if (run.timedOut) faults.push_back("the session did not end");
    if (!run.killed && run.exitCode != 0) faults.push_back("the session exited with " + std::to_string(run.exitCode));
    if (!run.errors.empty()) faults.push_back("the session reported: " + run.errors);
    const StoreSnapshot killed = StoreSnapshot::Read(folder / "data", folder / (name + "-killed"));
    for (auto& fault : SessionVerdict::AfterKill(before, killed, run.lines)) faults.push_back(std::move(fault));
    result.solvesStored += SessionVerdict::SolvesAdded(before, killed);
    result.solvesMarked += SessionVerdict::SolvesMarked(run.lines);
    Resume(folder, index, killed, faults);
    for (const auto& fault : faults)
        result.failures.push_back(name + " (kill at " + kill.Describe() + (run.killed ? "" : ", ran out first") +
                                  "): " + fault);
    if (!faults.empty()) Write(folder / (name + ".out"), Joined(run.lines));
    return faults.empty();
}

// The next start runs on a copy, so the following session still finds the store exactly as the
// kill left it.
void CrashTrial::Resume(const fs::path& folder, int index, const StoreSnapshot& killed,
                        std::vector<std::string>& faults) const {
    const std::string name = "resume-" + std::to_string(index);
    const fs::path data = folder / (name + "-data");
    StoreSnapshot::CopyFolder(folder / "data", data);
    const SessionScript script = SessionScript::Resume(killed, folder / (name + ".png"));
    Write(folder / (name + ".txt"), script.Text());
    const GameProcess game(_game, GameArguments(data, folder / (name + ".txt"), folder / "settings.json"),
                           folder / (name + ".err"), data);
    const GameRun run = game.Run(std::nullopt, SessionTimeout);
    const StoreSnapshot resumed = StoreSnapshot::Read(data, folder / (name + "-after"));
    for (auto& fault : SessionVerdict::AfterResume(killed, run, resumed)) faults.push_back(std::move(fault));
    if (!fs::exists(folder / (name + ".png")) || fs::file_size(folder / (name + ".png")) == 0)
        faults.push_back("the start after the kill drew no screenshot");
}

}  // namespace Trials
