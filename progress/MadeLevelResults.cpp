#include "progress/MadeLevelResults.h"

#include <algorithm>
#include <chrono>

#include "progress/DailyRecordSaver.h"
#include "progress/EndlessRecordSaver.h"

namespace Engine::Progress {

namespace {
MadeLevelResults::Result RecordInKind(Platform::PreferencesStore& store, const LevelPack::MadeLevelPack& pack,
                                      std::int32_t seconds) {
    if (pack.PackId == LevelPack::MadeLevelPack::DailyPackId) {
        DailyRecord record = DailyRecordSaver::Load(store);
        const DailyRecord::Day day{std::chrono::days{pack.Day}};
        const bool first = !record.SolvedOn(day);
        record.Solve(day);
        DailyRecordSaver::Save(store, record);
        return {seconds, first};
    }
    EndlessRecord record = EndlessRecordSaver::Load(store);
    const EndlessRecord::Kind kind{pack.Size, pack.AskedGrade};
    record.Solve(kind, seconds);
    EndlessRecordSaver::Save(store, record);
    return {*record.Of(kind).BestSeconds, true};
}
}  // namespace

// The count and the record go to disk in one commit.
MadeLevelResults::Result MadeLevelResults::Record(Platform::PreferencesStore& store,
                                                  const LevelPack::MadeLevelPack& pack, std::int32_t seconds) {
    const Platform::PreferencesStore::Batch together(store);
    const Result result = RecordInKind(store, pack, seconds);
    if (result.FirstSolve) store.SetInt(SolvedKey, SolvedCount(store) + 1);
    return result;
}

// A damaged count counts nothing.
int MadeLevelResults::SolvedCount(const Platform::PreferencesStore& store) {
    return std::max(0, store.GetInt(SolvedKey, 0));
}

}  // namespace Engine::Progress
