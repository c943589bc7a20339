/*
 * Makes levels from specs and checks them afresh with the solver, the grader and the par search
 * instead of believing what the maker reports. Daily and endless specs pass through one helper
 * that runs the maker to its end, and the finished level is then judged, compared as pack text or
 * hashed. Repeatability is the main promise: one spec must give the same bytes however the work is
 * sliced, and whether the game's library or the command line program does it. The command tests
 * run the real program in a folder of their own and read back its exit code and file.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "levelgen/lib/DeductionGrader.h"
#include "levelgen/lib/GradeScale.h"
#include "levelgen/lib/LevelChecker.h"
#include "levelgen/lib/LevelMaker.h"
#include "levelgen/lib/LevelProof.h"
#include "levelgen/lib/MadeLevelPack.h"
#include "levelgen/lib/PackFiles.h"
#include "levelgen/lib/PackGoals.h"
#include "levelgen/lib/PackPlan.h"
#include "levelgen/lib/ParSolver.h"
#include "levels/LevelPackSerializer.h"

namespace LevelGen {
namespace {

// The longest span the type can hold, so a single call to Advance runs until the level is made.
constexpr auto Unbounded = std::chrono::microseconds::max();

// Runs a maker to its end in one call. Result throws std::logic_error while a level is not made,
// so Advance has to come first.
MadeLevel Make(const MadeLevelSpec& spec) {
    LevelMaker maker(spec);
    EXPECT_TRUE(maker.Advance(Unbounded));
    return maker.Result();
}

// Hashes text with 64-bit FNV-1a: each byte is XORed in first and the product then wraps modulo
// 2^64. The loop variable is unsigned char because a signed one would extend its sign for bytes
// above 127 and change the hash between platforms. An empty text gives the starting value.
std::uint64_t Fnv1a(const std::string& text) {
    std::uint64_t hash = 14'695'981'039'346'656'037ull;
    for (unsigned char c : text) {
        hash = (hash ^ c) * 1'099'511'628'211ull;
    }
    return hash;
}

// Everything a made level must be, as the exact solver, the grader and the par search find it
// afresh; empty when it is all of it.
std::vector<std::string> Problems(const MadeLevel& made) {
    const Engine::LevelPack::Level& level = made.Level;
    std::vector<std::string> problems = LevelChecker::Problems(level);
    // Spec.Size is the index of the plan in PackPlan::All(); at() throws if it lies outside the
    // list.
    const PackPlan plan = PackPlan::All().at(static_cast<std::size_t>(made.Spec.Size));
    const int cells = static_cast<int>(level.Cells.size());
    if (cells < plan.MinCells || cells > plan.MaxCells) {
        problems.push_back(std::to_string(cells) + " cells, outside its size");
    }
    // The proof can fail in two ways, kept apart in the message: the search used up its node limit
    // without an answer, or it did find another solution. Either way the function returns here,
    // and no grade or par is worked out for such a level.
    const LevelProof::Outcome proof = LevelProof::Prove(level, LevelProof::GenerousNodeLimit);
    if (!proof.Unique) {
        problems.push_back(proof.Exhausted ? "uniqueness not settled" : "a second arrangement solves it");
        return problems;
    }
    const Grade grade = DeductionGrader::Of(level);
    // A level that needs guessing has no grade, and GradeScale::Of throws for one, so this return
    // has to stay ahead of the grade check.
    if (!grade.Solved || !grade.CertainFirstMove) {
        problems.push_back(grade.Solved ? "no certain first move" : "needs trial and error");
        return problems;
    }
    // Both the grade worked out here and the one the maker wrote down must be the one asked for;
    // the message shows all three.
    if (GradeScale::Of(grade, cells) != made.Spec.Grade || made.Grade != made.Spec.Grade) {
        problems.push_back("grade " + std::to_string(GradeScale::Of(grade, cells)) + " (says " +
                           std::to_string(made.Grade) + "), asked " + std::to_string(made.Spec.Grade));
    }
    const int par = ParSolver::Solve(level).Par;
    // The par must match the maker's figure and also stay within the limit for packs, so a correct
    // but tedious par is reported too.
    if (par != made.Par || par > PackGoals::MaxPar) {
        problems.push_back("par " + std::to_string(par) + ", says " + std::to_string(made.Par));
    }
    return problems;
}

// Gathers all complaints into one failure message headed by the spec's Id, which is enough to make
// the same level again.
void ExpectSound(const MadeLevel& made) {
    std::string text;
    for (const std::string& problem : Problems(made)) {
        text += "\n  " + problem;
    }
    EXPECT_TRUE(text.empty()) << made.Spec.Id << text;
}

// The ordinary run checks a sample; the long tests set QUILLORA_MADE_LEVELS=full for the whole
// set, which takes minutes.
bool FullSet() {
    // getenv gives null when the variable is not set, and building a string from null is
    // undefined, hence the test before the comparison. Any value other than "full" means the
    // sample.
    const char* set = std::getenv("QUILLORA_MADE_LEVELS");
    return set != nullptr && std::string(set) == "full";
}

// Asks the code under test whether a date exists: Daily throws std::invalid_argument for one that
// does not. The year loop below uses this to find the end of a month.
bool IsDay(CalendarDay day) {
    try {
        MadeLevels::Daily(day);
        return true;
    } catch (const std::invalid_argument&) {
        return false;
    }
}

TEST(DailyLevelsTest, EveryDayOfAYearIsSoundAndOfItsPlannedGrade) {
    const int months = FullSet() ? 12 : 1;
    const int lastDay = FullSet() ? 31 : 14;
    int days = 0;
    for (int month = 1; month <= months; ++month) {
        // The loop stops at the first date that does not exist, so February ends after 28 without
        // a table of month lengths.
        for (int day = 1; day <= lastDay && IsDay({2027, month, day}); ++day) {
            ExpectSound(Make(MadeLevels::Daily({2027, month, day})));
            ++days;
        }
    }
    // 2027 is not a leap year. The count catches a Daily that wrongly refuses a date, which would
    // otherwise just cut the month short and let the test pass.
    EXPECT_EQ(days, FullSet() ? 365 : 14);
}

// The parameter is the size as an index into the pack plans.
class EndlessLevelsTest : public ::testing::TestWithParam<int> {};

TEST_P(EndlessLevelsTest, EveryGradeOfTheSizeIsSoundAndAsAsked) {
    const int size = GetParam();
    const std::vector<int> grades = MadeLevels::GradesFor(size);
    // A few hundred levels of the size in the whole set, shared among its grades.
    const int perGrade = FullSet() ? 300 / static_cast<int>(grades.size()) : 2;
    for (int grade : grades) {
        for (int seed = 1; seed <= perGrade; ++seed) {
            // The factor spaces the seeds out, to 7919, 15838 and so on, and they are the same in
            // every run, so a failure can be repeated.
            ExpectSound(Make(MadeLevels::Endless(size, grade, static_cast<std::uint64_t>(seed) * 7919)));
        }
    }
}

// Range leaves out its end, so the sizes are 0 to 4. The plan's name becomes part of the test's
// name, which must be unique and made of characters GoogleTest accepts.
INSTANTIATE_TEST_SUITE_P(Sizes, EndlessLevelsTest, ::testing::Range(0, 5),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return PackPlan::All().at(static_cast<std::size_t>(info.param)).Name;
                         });

TEST(LevelMakerTest, TheSameSpecGivesTheSameLevelWhateverTheSlices) {
    for (const MadeLevelSpec& spec : {MadeLevels::Endless(2, 5, 12), MadeLevels::Endless(4, 1, 5),
                                      MadeLevels::Endless(1, 3, 18'446'744'073'709'551'615ull)}) {
        const std::string whole = MadeLevelPack::Text(Make(spec));
        // Making it a second time in the same process shows that nothing left over from the first
        // run leaks into the level.
        EXPECT_EQ(MadeLevelPack::Text(Make(spec)), whole) << spec.Id;
        LevelMaker sliced(spec);
        // Starts at 1 because the call that finishes the level ends the loop without being counted
        // in it.
        int calls = 1;
        while (!sliced.Advance(std::chrono::microseconds(1))) {
            ++calls;
        }
        // Without this the comparison would prove little: a maker that ignored its time budget
        // would finish in the first call and never be interrupted.
        EXPECT_GT(calls, 1) << spec.Id << " was made in one slice of a microsecond";
        EXPECT_EQ(MadeLevelPack::Text(sliced.Result()), whole) << spec.Id;
        EXPECT_EQ(sliced.Result().Spec, spec);
    }
}

TEST(LevelMakerTest, OtherSeedsAndGradesGiveOtherLevels) {
    const std::string level = MadeLevelPack::Text(Make(MadeLevels::Endless(2, 3, 1)));
    // Only the seed differs here, and only the grade in the next line, so each of the two must
    // reach the result by itself.
    EXPECT_NE(MadeLevelPack::Text(Make(MadeLevels::Endless(2, 3, 2))), level);
    EXPECT_NE(MadeLevelPack::Text(Make(MadeLevels::Endless(2, 4, 1))), level);
}

TEST(LevelMakerTest, TheResultIsThereOnlyOnceTheLevelIsMade) {
    LevelMaker maker(MadeLevels::Endless(4, 5, 3));
    EXPECT_FALSE(maker.Done());
    EXPECT_THROW(maker.Result(), std::logic_error);
    // The maker is moved before any work is done, and the new object must be able to carry the
    // level through to its end.
    LevelMaker moved = std::move(maker);
    EXPECT_TRUE(moved.Advance(Unbounded));
    EXPECT_TRUE(moved.Done());
    // Calling Advance on a finished maker is allowed: it reports true again, and the result must
    // still be there.
    EXPECT_TRUE(moved.Advance(std::chrono::microseconds(1)));
    EXPECT_EQ(moved.Result().Spec.Id, MadeLevels::Endless(4, 5, 3).Id);
}

TEST(LevelMakerTest, ASpecOutsideTheSizesOrGradesIsRefused) {
    // The values lie just outside the limits on both sides: sizes run from 0 to 4 and grades from
    // 1 to 5.
    for (const MadeLevelSpec& spec : {MadeLevelSpec{5, 1, 1, "x"}, MadeLevelSpec{-1, 1, 1, "x"},
                                      MadeLevelSpec{2, 0, 1, "x"}, MadeLevelSpec{2, 6, 1, "x"}}) {
        EXPECT_THROW(LevelMaker{spec}, std::invalid_argument) << spec.Size << ", " << spec.Grade;
    }
}

TEST(LevelMakerTest, TheDailyLevelsStayTheLevelsPlayersAlreadyHave) {
    // Hash covers the whole pack text, so a change in how the text is written breaks it as surely
    // as a different level does.
    struct Golden {
        CalendarDay Day;
        std::uint64_t Hash;
    };
    const std::vector<Golden> golden{{{2027, 1, 4}, 1'784'328'961'180'282'624ull},
                                     {{2027, 1, 7}, 17'250'622'407'170'177'056ull},
                                     {{2027, 1, 10}, 189'332'117'981'637'103ull},
                                     // One that the second generator made anew.
                                     {{2027, 3, 24}, 8'115'757'884'098'323'034ull}};
    for (const Golden& day : golden) {
        const std::string text = MadeLevelPack::Text(Make(MadeLevels::Daily(day.Day)));
        EXPECT_EQ(Fnv1a(text), day.Hash)
            << MadeLevels::Daily(day.Day).Id
            << " came out differently: a change to the generator made other levels from the same days. If it was "
               "meant, raise MadeLevels::GeneratorVersion (saved boards are then dropped, not put on a new level) "
               "and take the new hashes.";
    }
}

TEST(LevelMakerTest, TheMadeLevelReadsBackThroughTheGamesOwnReader) {
    const MadeLevel made = Make(MadeLevels::Daily({2027, 1, 6}));
    // The 0 picks the first level of the pack text. Comparing whole levels means a field lost in
    // writing or reading shows up.
    EXPECT_EQ(Engine::LevelPack::LevelPackSerializer::Deserialize(MadeLevelPack::Text(made), 0), made.Level);
}

class LevelgenCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name is part of the path, so tests of this fixture that run side by side do
        // not share a folder.
        _folder = std::filesystem::temp_directory_path() /
                  ("quillora-made-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was cut short never reached TearDown, so leftovers are cleared here as well.
        // The folder is not created: the program has to do that, and the refusal test relies on
        // its absence.
        std::filesystem::remove_all(_folder);
    }
    void TearDown() override { std::filesystem::remove_all(_folder); }

    int Run(const std::string& arguments) const {
        // Standard output is redirected first, so that 2>&1 sends the errors to the same place.
        const std::string command = std::string(QUILLORA_LEVELGEN_PROGRAM) + " " + arguments + " --out " +
                                    _folder.string() + " >/dev/null 2>&1";
        const int status = std::system(command.c_str());
        // std::system returns a wait status, not the exit code, which has to be taken out of it. A
        // command that did not exit normally gives -1, matching neither the 0 nor the 2 the tests
        // expect.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::filesystem::path _folder;
};

TEST_F(LevelgenCommandTest, WritesByteForByteTheLevelTheGameMakes) {
    struct Case {
        std::string Arguments;
        MadeLevelSpec Spec;
    };
    // A size may be given by name or by index. The last seed is the largest 64-bit value, the same
    // as ~0ull.
    const std::vector<Case> cases{{"--daily 2027-01-06", MadeLevels::Daily({2027, 1, 6})},
                                  {"--endless medium 4 99", MadeLevels::Endless(2, 4, 99)},
                                  {"--endless 0 2 18446744073709551615", MadeLevels::Endless(0, 2, ~0ull)}};
    for (const Case& level : cases) {
        // Stops the test on failure, since there would be no file worth reading in the next step.
        ASSERT_EQ(Run(level.Arguments), 0) << level.Arguments;
        EXPECT_EQ(PackFiles::Read(_folder / level.Spec.Id), MadeLevelPack::Text(Make(level.Spec))) << level.Arguments;
    }
}

TEST_F(LevelgenCommandTest, RefusesWhatNamesNoLevel) {
    // Among these are a leap day in a common year, a month without its zero, text after a valid
    // value, a grade that tiny does not offer and a seed one above the 64-bit range. The last one
    // mixes two modes of the program.
    for (const std::string arguments :
         {"--daily 2027-02-29", "--daily 2027-1-4", "--daily 2027-01-04x", "--endless tiny 3 1",
          "--endless enormous 1 1", "--endless 5 1 1", "--endless small 1 12x", "--endless small 1 -1",
          "--endless small 1 18446744073709551616", "--endless small 1", "--daily 2027-01-04 --pack levelpack1"}) {
        EXPECT_EQ(Run(arguments), 2) << arguments;
    }
    // SetUp removed the folder, so its absence now shows that the program refused before writing
    // anything.
    EXPECT_FALSE(std::filesystem::exists(_folder));
}

}  // namespace
}  // namespace LevelGen
