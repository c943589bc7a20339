#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "levels/MadeLevelPack.h"
#include "platform/PreferencesStore.h"
#include "progress/DailyRecordSaver.h"
#include "progress/EndlessRecordSaver.h"
#include "progress/LevelSaveStateSaver.h"
#include "progress/LevelSwapsSaver.h"
#include "progress/MadeLevelResults.h"
#include "progress/MadeLevelSaver.h"

namespace {

using Engine::LevelPack::MadeLevelPack;
using Engine::Progress::EndlessRecord;
using Engine::Progress::EndlessRecordSaver;
using Engine::Progress::MadeLevelResults;
using Engine::Progress::MadeLevelSaver;

class MadeRecords : public testing::Test {
protected:
    Platform::PreferencesStore store = Platform::PreferencesStore::InMemory();

    static MadeLevelPack Endless(int size, int grade) {
        MadeLevelPack pack;
        pack.PackId = MadeLevelPack::EndlessPackId;
        pack.Size = size;
        pack.AskedGrade = grade;
        return pack;
    }
};

TEST_F(MadeRecords, EachKindCountsItsOwnSeedsSolvesAndBestTime) {
    EndlessRecord record;
    EXPECT_EQ(record.TakeSeed({2, 3}), 0);
    EXPECT_EQ(record.TakeSeed({2, 3}), 1);
    EXPECT_EQ(record.TakeSeed({2, 4}), 0);
    record.Solve({2, 3}, 90);
    record.Solve({2, 3}, 60);
    record.Solve({2, 3}, 75);
    EXPECT_EQ(record.Of({2, 3}), (EndlessRecord::Tally{2, 3, 60}));
    EXPECT_EQ(record.Of({2, 4}), (EndlessRecord::Tally{1, 0, std::nullopt}));
    EXPECT_EQ(record.Of({4, 5}), EndlessRecord::Tally{});
}

TEST_F(MadeRecords, TheEndlessRecordRoundTripsInItsStoredForm) {
    EndlessRecord record;
    record.TakeSeed({1, 2});
    record.Solve({1, 2}, 42);
    record.TakeSeed({4, 5});
    EndlessRecordSaver::Save(store, record);
    EXPECT_EQ(store.GetString(EndlessRecordSaver::Key),
              R"({"Kinds":[{"Size":1,"Grade":2,"NextSeed":1,"Solved":1,"BestSeconds":42},)"
              R"({"Size":4,"Grade":5,"NextSeed":1,"Solved":0}]})");
    EXPECT_EQ(EndlessRecordSaver::Load(store), record);
}

TEST_F(MadeRecords, ADamagedEndlessRecordIsMovedAside) {
    for (const char* text : {"{", R"({"Kinds":{}})", R"({"Kinds":[{"Size":1,"Grade":2,"NextSeed":-1,"Solved":0}]})",
                             R"({"Kinds":[{"Size":1,"Grade":2,"NextSeed":1,"Solved":0,"BestSeconds":"9"}]})",
                             R"({"Kinds":[{"Size":1,"Grade":2,"NextSeed":1,"Solved":0},)"
                             R"({"Size":1,"Grade":2,"NextSeed":4,"Solved":0}]})"}) {
        store.SetString(EndlessRecordSaver::Key, text);
        store.SetString(Engine::Progress::DailyRecordSaver::Key, "");
        store.Save();
        EXPECT_EQ(EndlessRecordSaver::Load(store), EndlessRecord{}) << text;
        EXPECT_EQ(store.GetString("endless_record_damaged"), text);
        EXPECT_FALSE(store.HasKey(EndlessRecordSaver::Key)) << text;
    }
}

TEST_F(MadeRecords, AnEndlessSolveCountsAndShowsTheKindsBest) {
    EXPECT_EQ(MadeLevelResults::Record(store, Endless(3, 2), 80).BestSeconds, 80);
    EXPECT_EQ(MadeLevelResults::Record(store, Endless(3, 2), 95).BestSeconds, 80);
    const auto other = MadeLevelResults::Record(store, Endless(3, 3), 95);
    EXPECT_EQ(other.BestSeconds, 95);
    EXPECT_TRUE(other.FirstSolve);
    EXPECT_EQ(EndlessRecordSaver::Load(store).Of({3, 2}).Solved, 2);
    EXPECT_EQ(MadeLevelResults::SolvedCount(store), 3) << "every endless level is a new one";
}

TEST_F(MadeRecords, ADailySolveMarksTheLevelsDayNotTheClocks) {
    MadeLevelPack daily;
    daily.PackId = MadeLevelPack::DailyPackId;
    daily.Day = 20822;
    EXPECT_TRUE(MadeLevelResults::Record(store, daily, 30).FirstSolve);
    EXPECT_FALSE(MadeLevelResults::Record(store, daily, 20).FirstSolve);
    const auto record = Engine::Progress::DailyRecordSaver::Load(store);
    EXPECT_EQ(record.SolvedDays, (std::set<std::int32_t>{20822}));
    EXPECT_EQ(record.Streak, 1);
    EXPECT_EQ(MadeLevelResults::SolvedCount(store), 1) << "the day's level played again counts once";
}

TEST_F(MadeRecords, AMadeLevelRoundTripsWithItsLevel) {
    MadeLevelPack pack = Endless(2, 4);
    pack.Id = "endless-2-4-7-v1";
    pack.Name = "Medium";
    pack.Grade = 4;
    pack.Seed = 7;
    pack.Par = 9;
    pack.Level.Cells = {{3, 0, 1, 1, 0, {{0, 1, 2, 5}, {1, 0, -1, 3}}, false}, {4, 1, 0, 0, 1, {}, true}};
    MadeLevelSaver::Save(store, pack);
    EXPECT_EQ(MadeLevelSaver::Load(store, MadeLevelPack::EndlessPackId), pack);
    EXPECT_FALSE(MadeLevelSaver::Load(store, MadeLevelPack::DailyPackId));
}

TEST_F(MadeRecords, AMadeLevelThatCannotBeReadWholeIsNone) {
    for (const char* text : {"", "{", R"({"Id":"x","Name":"y"})",
                             R"({"Id":"x","Name":"y","Size":1,"AskedGrade":1,"Grade":1,"Seed":0,"Day":0,"Par":2,)"
                             R"("Levels":[{"Cells":[{"Id":"zero"}]}]})"}) {
        store.SetString(MadeLevelSaver::KeyFor(MadeLevelPack::DailyPackId), text);
        EXPECT_FALSE(MadeLevelSaver::Load(store, MadeLevelPack::DailyPackId)) << text;
    }
}

// A made level never takes the board or the count of a pack's level, nor the other kind's.
TEST_F(MadeRecords, EachKindKeepsItsBoardApartFromThePacks) {
    using Engine::LevelSaveState::LevelSaveStateSaver;
    using Engine::Progress::LevelSwapsSaver;
    LevelSaveStateSaver::Save(store, {"levelpack3", 5, {{0, {1, 0}, false}}});
    LevelSaveStateSaver::Save(store, {"daily", 1, {{0, {0, 0}, false}}});
    LevelSaveStateSaver::Save(store, {"endless", 1, {{2, {0, 1}, true}}});
    LevelSwapsSaver::Write(store, {"levelpack3", 5, 4});
    LevelSwapsSaver::Write(store, {"daily", 1, 2});
    EXPECT_EQ(LevelSaveStateSaver::Load(store)->LevelPackId, "levelpack3");
    EXPECT_EQ(LevelSaveStateSaver::Load(store, "daily")->LevelPackId, "daily");
    EXPECT_EQ(LevelSaveStateSaver::Load(store, "endless")->Hexes.at(0).Id, 2);
    EXPECT_EQ(LevelSwapsSaver::Load(store)->Swaps, 4);
    EXPECT_EQ(LevelSwapsSaver::Load(store, "daily")->Swaps, 2);
    LevelSaveStateSaver::Delete(store, "daily");
    LevelSwapsSaver::Delete(store, "daily");
    EXPECT_FALSE(LevelSaveStateSaver::Load(store, "daily"));
    EXPECT_FALSE(LevelSwapsSaver::Load(store, "daily"));
    EXPECT_TRUE(LevelSaveStateSaver::Load(store));
    EXPECT_EQ(LevelSwapsSaver::Load(store)->Swaps, 4);
    EXPECT_TRUE(store.HasKey("save_state_endless"));
}

}  // namespace
