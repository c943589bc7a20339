#include "engine/MadeLevelStarter.h"

#include <array>
#include <exception>
#include <optional>
#include <utility>

#include "engine/GameEngine.h"
#include "levelgen/lib/MadeLevelJob.h"
#include "levels/LevelPacks.h"
#include "levels/MadeLevelShelf.h"
#include "platform/GameObject.h"
#include "platform/LocalDate.h"
#include "platform/Log.h"
#include "platform/PreferencesStore.h"
#include "platform/Services.h"
#include "platform/SideWork.h"
#include "platform/Time.h"
#include "platform/ui/Text.h"
#include "progress/EndlessRecordSaver.h"
#include "progress/LevelSaveStateSaver.h"
#include "progress/LevelSwapsSaver.h"
#include "progress/MadeLevelSaver.h"

namespace Engine {

namespace {
using LevelPack::MadeLevelPack;

LevelGen::CalendarDay CalendarOf(std::chrono::year_month_day day) {
    return {static_cast<int>(day.year()), static_cast<int>(static_cast<unsigned>(day.month())),
            static_cast<int>(static_cast<unsigned>(day.day()))};
}

std::int32_t DayNumber(std::chrono::year_month_day day) {
    return static_cast<std::int32_t>(std::chrono::sys_days(day).time_since_epoch().count());
}

bool HasBoard(const std::string& packId) {
    return Engine::LevelSaveState::LevelSaveStateSaver::Load(Platform::Services::Preferences(), packId).has_value();
}

// "Daily 4 Jan", "Endless Medium 12".
std::string DailyName(LevelGen::CalendarDay day) {
    static constexpr std::array<const char*, 12> months{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    return "Daily " + std::to_string(day.Day) + " " + months.at(static_cast<std::size_t>(day.Month - 1));
}

std::shared_ptr<Platform::SideWork> BeginMaking(const LevelGen::MadeLevelSpec& spec) {
    return std::make_shared<Platform::SideWork>(LevelGen::MadeLevelJob::Name, LevelGen::MadeLevelJob::Input(spec));
}

std::string EndlessName(int size, int seed) {
    return "Endless " + LevelPack::LevelPacks::GetLevelPacks().at(static_cast<std::size_t>(size)).Name + " " +
           std::to_string(seed + 1);
}
}  // namespace

void MadeLevelStarter::Awake() {
    ShowNote("", false);
    const LevelGen::MadeLevelSpec today = LevelGen::MadeLevels::Daily(CalendarOf(Platform::LocalDate::Today()));
    const auto stored = Progress::MadeLevelSaver::Load(Platform::Services::Preferences(), MadeLevelPack::DailyPackId);
    if (!stored || stored->Id != today.Id) MakeAhead(MadeLevelPack::DailyPackId, today);
}

// Today's level stored already (started, or solved and played again) is played as it is.
void MadeLevelStarter::StartDaily() {
    const auto today = Platform::LocalDate::Today();
    const LevelGen::MadeLevelSpec spec = LevelGen::MadeLevels::Daily(CalendarOf(today));
    const auto stored = Progress::MadeLevelSaver::Load(Platform::Services::Preferences(), MadeLevelPack::DailyPackId);
    if (stored && stored->Id == spec.Id) {
        Play(*stored);
        return;
    }
    MadeLevelPack pack;
    pack.PackId = MadeLevelPack::DailyPackId;
    pack.Name = DailyName(CalendarOf(today));
    pack.Day = DayNumber(today);
    Make(spec, std::move(pack), DailyNote);
}

// A level of the kind left unfinished is resumed; otherwise the kind's next seed makes a new one.
void MadeLevelStarter::StartEndless(int size, int grade) {
    // A second tap while the level is being made takes no seed.
    if (_making) return;
    auto& store = Platform::Services::Preferences();
    const auto stored = Progress::MadeLevelSaver::Load(store, MadeLevelPack::EndlessPackId);
    if (stored && stored->Size == size && stored->AskedGrade == grade && HasBoard(MadeLevelPack::EndlessPackId)) {
        Play(*stored);
        return;
    }
    Progress::EndlessRecord record = Progress::EndlessRecordSaver::Load(store);
    const std::int32_t seed = record.TakeSeed({size, grade});
    Progress::EndlessRecordSaver::Save(store, record);
    MadeLevelPack pack;
    pack.PackId = MadeLevelPack::EndlessPackId;
    pack.Name = EndlessName(size, seed);
    Make(LevelGen::MadeLevels::Endless(size, grade, static_cast<std::uint64_t>(seed)), std::move(pack), EndlessNote);
}

void MadeLevelStarter::MoveOn(const LevelPack::LevelPack& levelPack) {
    const MadeLevelPack* made = LevelPack::MadeLevelShelf::Find(levelPack.Id);
    if (made && made->PackId == MadeLevelPack::EndlessPackId) {
        StartEndless(made->Size, made->AskedGrade);
    } else if (GameEngine* engine = GameEngine::Get()) {
        engine->ExitToMainMenu();
    }
}

void MadeLevelStarter::MakeAhead(const std::string& packId, const LevelGen::MadeLevelSpec& spec) {
    _ahead[packId] = {spec.Id, BeginMaking(spec)};
}

// A level made ahead that failed (on the web: its worker could not be loaded then) is tried again.
std::shared_ptr<Platform::SideWork> MadeLevelStarter::WorkFor(const std::string& packId,
                                                              const LevelGen::MadeLevelSpec& spec) {
    const auto ahead = _ahead.find(packId);
    std::shared_ptr<Platform::SideWork> work;
    if (ahead != _ahead.end()) {
        if (ahead->second.Id == spec.Id && !ahead->second.Work->Failed()) work = std::move(ahead->second.Work);
        _ahead.erase(ahead);
    }
    return work ? work : BeginMaking(spec);
}

// One level at a time: a second request while one is being made is ignored.
void MadeLevelStarter::Make(LevelGen::MadeLevelSpec spec, MadeLevelPack pack, std::string note) {
    if (_making) return;
    _making = true;
    auto work = WorkFor(pack.PackId, spec);
    StartCoroutine(MakeCoroutine(std::move(spec), std::move(pack), std::move(note), std::move(work)));
}

Platform::Coroutine MadeLevelStarter::MakeCoroutine(LevelGen::MadeLevelSpec spec, MadeLevelPack pack, std::string note,
                                                    std::shared_ptr<Platform::SideWork> work) {
    float waited = 0;
    while (!work->Done()) {
        co_await Platform::NextFrame();
        waited += Platform::Time::DeltaTime();
        if (waited >= NoteDelaySeconds) ShowNote(note, true);
    }
    std::optional<LevelGen::MadeLevel> made;
    try {
        made = LevelGen::MadeLevelJob::Read(spec, work->Output());
    } catch (const std::exception& error) {
        Platform::Log::Error(std::string("no level made: ") + error.what());
    }
    if (!made) {
        // Held until the note has gone, so a second try does not have its note hidden by this one.
        ShowNote(FailedNote, true);
        co_await Platform::Seconds(FailedNoteSeconds);
        ShowNote("", false);
        _making = false;
        co_return;
    }
    ShowNote("", false);
    _making = false;
    pack.Id = spec.Id;
    pack.Size = spec.Size;
    pack.AskedGrade = spec.Grade;
    pack.Seed = static_cast<std::int64_t>(spec.Seed);
    pack.Grade = made->Grade;
    pack.Par = made->Par;
    pack.Level = std::move(made->Level);
    Keep(pack);
    Play(pack);
}

void MadeLevelStarter::ShowNote(const std::string& note, bool shown) {
    if (MakingNoteLabel && shown) MakingNoteLabel->SetText(note);
    if (MakingNote) MakingNote->SetActive(shown);
}

void MadeLevelStarter::Keep(const MadeLevelPack& pack) {
    auto& store = Platform::Services::Preferences();
    const Platform::PreferencesStore::Batch together(store);
    Progress::MadeLevelSaver::Save(store, pack);
    Progress::LevelSwapsSaver::Delete(store, pack.PackId);
    LevelSaveState::LevelSaveStateSaver::Delete(store, pack.PackId);
}

// While an endless level is played, the next of its kind is made.
void MadeLevelStarter::Play(const MadeLevelPack& pack) {
    LevelPack::MadeLevelShelf::Put(pack);
    if (GameEngine* engine = GameEngine::Get()) engine->StartGame(LevelPack::LevelPack(pack.PackId, pack.Name, 1), 1);
    if (pack.PackId == MadeLevelPack::EndlessPackId) {
        const Progress::EndlessRecord record = Progress::EndlessRecordSaver::Load(Platform::Services::Preferences());
        const std::int32_t next = record.Of({pack.Size, pack.AskedGrade}).NextSeed;
        MakeAhead(pack.PackId,
                  LevelGen::MadeLevels::Endless(pack.Size, pack.AskedGrade, static_cast<std::uint64_t>(next)));
    }
}

}  // namespace Engine
