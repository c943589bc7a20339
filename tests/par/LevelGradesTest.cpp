#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "levelgen/lib/GradeScale.h"
#include "levels/LevelGrades.h"
#include "levels/LevelPackLoader.h"
#include "levels/LevelPacks.h"

namespace Engine {
namespace {

using ::testing::HasSubstr;

// "a" with levels of 4, 2 and 3 cells, "b" with one level of 5.
const LevelGrades::LevelSizes Sizes{{"a", {4, 2, 3}}, {"b", {5}}};

TEST(LevelGradesTest, GradesRunFromOneToTheMostWhateverTheCells) {
    testing::internal::CaptureStderr();
    const LevelGrades table = LevelGrades::Parse(R"({"a":[1,5,3],"b":[5]})", Sizes);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(table.For("a", 2), 5);
    EXPECT_EQ(table.For("b", 1), 5);
    EXPECT_EQ(table.For("a", 4), std::nullopt);
}

TEST(LevelGradesTest, AGradeOutsideTheScaleDropsItsPackWithOneLogLine) {
    for (const char* packA : {"[0,2,3]", "[1,6,3]", "[1,2.5,3]", "[1,2]", "[-1,2,3]"}) {
        SCOPED_TRACE(packA);
        testing::internal::CaptureStderr();
        const LevelGrades table = LevelGrades::Parse(std::string(R"({"a":)") + packA + R"(,"b":[4]})", Sizes);
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(table.For("a", 1), std::nullopt);
        EXPECT_EQ(table.For("b", 1), 4);
        EXPECT_THAT(log, HasSubstr("LevelGrades.json"));
        EXPECT_THAT(log, HasSubstr("\"a\" has no grade"));
    }
}

TEST(LevelGradesTest, TheShippedGradesAreTheScaleOfEveryShippedLevel) {
    const LevelGrades& shipped = LevelGrades::Shipped();
    EXPECT_EQ(&shipped, &LevelGrades::Shipped());
    for (const auto& pack : LevelPack::LevelPacks::GetLevelPacks()) {
        for (int level = 1; level <= pack.Levels; ++level) {
            EXPECT_EQ(shipped.For(pack.Id, level),
                      LevelGen::GradeScale::Of(LevelPack::LevelPackLoader::Load(pack.Id, level - 1)))
                << pack.Id << " level " << level << ": write the grades again with `make levels`";
        }
    }
}

}  // namespace
}  // namespace Engine
