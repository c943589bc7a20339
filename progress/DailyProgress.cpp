#include "progress/DailyProgress.h"

#include <utility>

#include "progress/DailyRecordSaver.h"

namespace Engine::Progress {

DailyProgress::DailyProgress(Platform::PreferencesStore& store, TodaySource today)
    : _today(std::move(today)), _record(DailyRecordSaver::Load(store)) {}

}  // namespace Engine::Progress
