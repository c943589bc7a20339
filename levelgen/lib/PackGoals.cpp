#include "levelgen/lib/PackGoals.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>

#include "levelgen/lib/LevelChecker.h"
#include "levelgen/lib/PackPlan.h"
#include "levelgen/lib/ShapeCatalog.h"
#include "levelgen/lib/TouchLayout.h"

namespace LevelGen {

namespace {

std::vector<int> Ranks(const std::vector<PackGoals::LevelFacts>& levels, std::size_t from, std::size_t to) {
    std::vector<int> ranks;
    for (std::size_t index = from; index < to && index < levels.size(); ++index) {
        ranks.push_back(levels[index].Grade.Rank());
    }
    return ranks;
}

// Ranks from 1, ties sharing their mean.
std::vector<double> MeanRanks(const std::vector<int>& values) {
    std::vector<std::size_t> order(values.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return values[a] < values[b]; });
    std::vector<double> ranks(values.size());
    for (std::size_t first = 0; first < order.size();) {
        std::size_t last = first;
        while (last + 1 < order.size() && values[order[last + 1]] == values[order[first]]) {
            ++last;
        }
        const double mean = (static_cast<double>(first + last) + 2.0) / 2.0;
        for (std::size_t index = first; index <= last; ++index) {
            ranks[order[index]] = mean;
        }
        first = last + 1;
    }
    return ranks;
}

std::string Pixels(float pixels) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f px", static_cast<double>(pixels));
    return text;
}

}  // namespace

PackGoals::LevelFacts PackGoals::LevelFacts::Of(const Engine::LevelPack::Level& level, std::optional<int> par) {
    LevelFacts facts;
    facts.Grade = DeductionGrader::Of(level);
    facts.Par = par;
    const std::vector<int> lengths = LevelChecker::PathLengths(level);
    facts.Paths =
        static_cast<int>(std::count_if(lengths.begin(), lengths.end(), [](int length) { return length > 0; }));
    std::vector<Game::HexUtils::HexPosition> positions;
    for (const auto& cell : level.Cells) {
        positions.push_back({cell.TargetX, cell.TargetY});
    }
    facts.Shape = ShapeCatalog::Canonical(positions);
    facts.CellPixels = TouchLayout::CellPixels(positions);
    return facts;
}

double PackGoals::RankCorrelation(const std::vector<int>& values) {
    std::vector<int> positions(values.size());
    std::iota(positions.begin(), positions.end(), 0);
    const std::vector<double> x = MeanRanks(positions);
    const std::vector<double> y = MeanRanks(values);
    const double n = static_cast<double>(values.size());
    const double meanRank = (n + 1.0) / 2.0;
    double covariance = 0;
    double spreadX = 0;
    double spreadY = 0;
    for (std::size_t index = 0; index < values.size(); ++index) {
        covariance += (x[index] - meanRank) * (y[index] - meanRank);
        spreadX += (x[index] - meanRank) * (x[index] - meanRank);
        spreadY += (y[index] - meanRank) * (y[index] - meanRank);
    }
    return spreadX > 0 && spreadY > 0 ? covariance / std::sqrt(spreadX * spreadY) : 0.0;
}

PackGoals::Summary PackGoals::Summarise(const std::vector<LevelFacts>& pack) {
    Summary summary;
    std::set<std::vector<Game::HexUtils::HexPosition>> shapes;
    std::vector<float> cellPixels;
    for (std::size_t index = 0; index < pack.size(); ++index) {
        const LevelFacts& level = pack[index];
        if (!level.Grade.Solved) {
            ++summary.NeedsTrial;
        } else if (level.Grade.Deepest == Technique::NakedSingle) {
            ++summary.NakedSinglesOnly;
        } else if (level.Grade.Deepest == Technique::HiddenSingle) {
            ++summary.HiddenSingles;
        } else {
            ++summary.NothingFitsBeside;
        }
        summary.NoCertainFirstMove += level.Grade.CertainFirstMove ? 0 : 1;
        summary.ParAboveMax += level.Par && *level.Par > MaxPar ? 1 : 0;
        summary.ShapeRepeats += index > 0 && pack[index - 1].Shape == level.Shape ? 1 : 0;
        shapes.insert(level.Shape);
        summary.PathCounts.insert(level.Paths);
        cellPixels.push_back(level.CellPixels);
    }
    if (!cellPixels.empty()) {
        std::sort(cellPixels.begin(), cellPixels.end());
        const std::size_t middle = cellPixels.size() / 2;
        summary.SmallestCellPixels = cellPixels.front();
        summary.MedianCellPixels =
            cellPixels.size() % 2 == 1 ? cellPixels[middle] : (cellPixels[middle - 1] + cellPixels[middle]) / 2;
    }
    summary.DistinctShapes = static_cast<int>(shapes.size());
    summary.Correlation = RankCorrelation(Ranks(pack, 0, pack.size()));
    return summary;
}

std::vector<std::string> PackGoals::LevelProblems(const LevelFacts& level) {
    std::vector<std::string> problems;
    if (!level.Grade.Solved) {
        problems.push_back("cannot be worked out without trial and error");
    }
    if (!level.Grade.CertainFirstMove) {
        problems.push_back("has no certain first move by singles");
    }
    if (level.Par && *level.Par > MaxPar) {
        problems.push_back("par " + std::to_string(*level.Par) + " is above " + std::to_string(MaxPar));
    }
    return problems;
}

std::vector<std::string> PackGoals::PackProblems(int packIndex, const std::vector<LevelFacts>& pack,
                                                 const std::vector<LevelFacts>* before) {
    std::vector<std::string> problems;
    const Summary summary = Summarise(pack);
    if (packIndex == 0) {
        if (summary.NothingFitsBeside > 0) {
            problems.push_back("the first pack needs the third technique");
        }
        if (summary.HiddenSingles == 0) {
            problems.push_back("the first pack never brings in hidden singles");
        }
    } else if (summary.NothingFitsBeside == 0) {
        problems.push_back("no level needs the third technique");
    }
    if (packIndex >= 2 && summary.PathCounts.size() < 2) {
        problems.push_back("every level has the same number of paths");
    }
    if (summary.Correlation < MinCorrelation) {
        problems.push_back("difficulty follows the level number only by rank correlation " +
                           std::to_string(summary.Correlation));
    }
    if (summary.ShapeRepeats > 0) {
        problems.push_back(std::to_string(summary.ShapeRepeats) + " levels have the shape of the level before");
    }
    const float medianGoal = PackPlan::All().at(static_cast<std::size_t>(packIndex)).MedianCellGoal;
    if (summary.MedianCellPixels < medianGoal) {
        problems.push_back("the median hex is " + Pixels(summary.MedianCellPixels) + " on the phone, below " +
                           Pixels(medianGoal));
    }
    if (summary.DistinctShapes < MinDistinctShapes) {
        problems.push_back("only " + std::to_string(summary.DistinctShapes) + " different board shapes");
    }
    if (before != nullptr && !before->empty()) {
        const std::vector<int> first = Ranks(pack, 0, EndLevels);
        const std::vector<int> last =
            Ranks(*before, before->size() - std::min<std::size_t>(EndLevels, before->size()), before->size());
        if (*std::max_element(first.begin(), first.end()) > *std::min_element(last.begin(), last.end())) {
            problems.push_back("its first levels are harder than the last of the pack before");
        }
    }
    return problems;
}

}  // namespace LevelGen
