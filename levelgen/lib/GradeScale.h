#pragma once

#include <utility>

#include "levelgen/lib/DeductionGrader.h"
#include "levels/Level.h"

namespace LevelGen {

// The one scale of grades, 1 (easiest) .. MostGrade, that every level shows, shipped or made.
// It reads the grader's deepest technique and its rounds; the rounds after the first are taken
// per hundred cells ("depth"), since a bigger board takes more rounds at the same difficulty and
// every grade should be found at most sizes, and a level done in one round is the easiest:
//   1  naked singles, depth below 35
//   2  naked singles from depth 35, or hidden singles below depth 45
//   3  hidden singles from depth 45, or nothing fits beside it below depth 50
//   4  nothing fits beside it, depth 50 to 67
//   5  nothing fits beside it from depth 68
// Over the shipped packs this gives Tiny 69 / 29 / 2 levels of grades 1 / 2 / 3, Small 52 / 35 /
// 11 / 2 of grades 1..4, Medium 11 / 19 / 43 / 26 / 1, Large 1 / 8 / 15 / 47 / 29 and Huge
// 2 / 7 / 10 / 37 / 44 of grades 1..5.
class GradeScale {
public:
    static constexpr int MostGrade = 5;

    // Of a level the techniques solve (Grade::Solved); throws std::invalid_argument otherwise.
    static int Of(const LevelGen::Grade& grade, int cells);
    // A level as the pack file holds it.
    static int Of(const Engine::LevelPack::Level& level);

    // The shallowest and the deepest technique a level of `grade` may need.
    static std::pair<Technique, Technique> TechniquesFor(int grade);

    // The most depth a level that needs the third technique may have and still be of `grade`;
    // 0 where any depth will do.
    static int MostDepthFor(int grade);

    // The rounds after the first per hundred cells.
    static int Depth(int rounds, int cells);

private:
    static constexpr int NakedSinglesDeep = 35;
    static constexpr int HiddenSinglesDeep = 45;
    static constexpr int NothingFitsMedium = 50;
    static constexpr int NothingFitsDeep = 68;
};

}  // namespace LevelGen
