#pragma once

#include "platform/PreferencesStore.h"
#include "progress/EndlessRecord.h"

namespace Engine::Progress {

// The endless record under the preferences key "endless_record", as
// {"Kinds":[{"Size":2,"Grade":3,"NextSeed":7,"Solved":5,"BestSeconds":48}]} ("BestSeconds" only
// once one is solved). A record that is not exactly that is moved aside to
// "endless_record_damaged".
class EndlessRecordSaver {
public:
    static constexpr const char* Key = "endless_record";

    static EndlessRecord Load(Platform::PreferencesStore& store);
    static void Save(Platform::PreferencesStore& store, const EndlessRecord& record);
};

}  // namespace Engine::Progress
