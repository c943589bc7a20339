#include "levelgen/lib/GradeScale.h"

#include <algorithm>
#include <stdexcept>

#include "levels/LevelGrades.h"

namespace LevelGen {

static_assert(GradeScale::MostGrade == Engine::LevelGrades::MostGrade, "the game reads the grades on this scale");

int GradeScale::Depth(int rounds, int cells) { return std::max(0, rounds - 1) * 100 / std::max(1, cells); }

int GradeScale::Of(const LevelGen::Grade& grade, int cells) {
    if (!grade.Solved) {
        throw std::invalid_argument("a level that needs trial and error has no grade");
    }
    const int depth = Depth(grade.Rounds, cells);
    switch (grade.Deepest) {
        case Technique::NakedSingle:
            return depth < NakedSinglesDeep ? 1 : 2;
        case Technique::HiddenSingle:
            return depth < HiddenSinglesDeep ? 2 : 3;
        case Technique::NothingFitsBeside:
            break;
    }
    if (depth < NothingFitsMedium) {
        return 3;
    }
    return depth < NothingFitsDeep ? 4 : 5;
}

int GradeScale::Of(const Engine::LevelPack::Level& level) {
    return Of(DeductionGrader::Of(level), static_cast<int>(level.Cells.size()));
}

std::pair<Technique, Technique> GradeScale::TechniquesFor(int grade) {
    switch (grade) {
        case 1:
            return {Technique::NakedSingle, Technique::NakedSingle};
        case 2:
            return {Technique::NakedSingle, Technique::HiddenSingle};
        case 3:
            return {Technique::HiddenSingle, Technique::NothingFitsBeside};
        default:
            return {Technique::NothingFitsBeside, Technique::NothingFitsBeside};
    }
}

int GradeScale::MostDepthFor(int grade) {
    switch (grade) {
        case 3:
            return NothingFitsMedium - 1;
        case 4:
            return NothingFitsDeep - 1;
        default:
            return 0;
    }
}

}  // namespace LevelGen
