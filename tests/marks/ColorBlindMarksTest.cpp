#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "board/ColorBlindMarks.h"
#include "platform/PreferencesStore.h"
#include "tests/prefs/TempDirectory.h"
#include "tests/support/StoredValue.h"

namespace {

using Game::ColorBlindMarks;
using Platform::PreferencesStore;

class StoredSetting : public testing::Test {
protected:
    std::filesystem::path File() const { return dir.Path() / "prefs.sqlite3"; }
    std::optional<std::string> OnDisk() const { return Testing::StoredValue::Read(File(), ColorBlindMarks::Key); }

    TempDirectory dir;
};

TEST_F(StoredSetting, OffUntilSwitchedAndEverySwitchReachesTheFileAtOnce) {
    {
        PreferencesStore store(File());
        ColorBlindMarks marks(store);
        EXPECT_FALSE(marks.IsOn());
        EXPECT_FALSE(store.HasKey(ColorBlindMarks::Key));
        marks.Set(true);
        // No save of our own: the setting saved itself.
        EXPECT_EQ(OnDisk(), "1");
    }
    {
        PreferencesStore store(File());
        EXPECT_TRUE(ColorBlindMarks(store).IsOn());
        ColorBlindMarks(store).Set(false);
        EXPECT_EQ(OnDisk(), "0");
    }
    PreferencesStore store(File());
    EXPECT_FALSE(ColorBlindMarks(store).IsOn());
}

// A value no build of the game writes reads as off rather than as some other state.
struct Damage {
    const char* name;
    std::function<void(PreferencesStore&)> write;
};

class DamagedSetting : public testing::TestWithParam<Damage> {};

TEST_P(DamagedSetting, ReadsAsOff) {
    TempDirectory dir;
    const auto file = dir.Path() / "prefs.sqlite3";
    {
        PreferencesStore store(file);
        GetParam().write(store);
        store.Save();
    }
    PreferencesStore store(file);
    ASSERT_TRUE(store.HasKey(ColorBlindMarks::Key));
    EXPECT_FALSE(ColorBlindMarks(store).IsOn());
}

INSTANTIATE_TEST_SUITE_P(
    Values, DamagedSetting,
    testing::Values(Damage{"Two", [](PreferencesStore& s) { s.SetInt(ColorBlindMarks::Key, 2); }},
                    Damage{"MinusOne", [](PreferencesStore& s) { s.SetInt(ColorBlindMarks::Key, -1); }},
                    Damage{"FloatOne", [](PreferencesStore& s) { s.SetFloat(ColorBlindMarks::Key, 1.0f); }},
                    Damage{"TextOne", [](PreferencesStore& s) { s.SetString(ColorBlindMarks::Key, "1"); }},
                    Damage{"TextOn", [](PreferencesStore& s) { s.SetString(ColorBlindMarks::Key, "on"); }}),
    [](const testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

}  // namespace
