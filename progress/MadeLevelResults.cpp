#include "progress/MadeLevelResults.h"

#include <chrono>

#include "progress/DailyRecordSaver.h"
#include "progress/EndlessRecordSaver.h"

namespace Engine::Progress {

MadeLevelResults::Result MadeLevelResults::Record(Platform::PreferencesStore& store,
                                                  const LevelPack::MadeLevelPack& pack, std::int32_t seconds) {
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

}  // namespace Engine::Progress
