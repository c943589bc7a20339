// How long the device takes to make a level: for each size and grade, the time to make it in
// one call (median and worst over the seeds), the attempts it took, and the longest single step
// when the work is spread in the smallest slices, all in the thread's own time; then the grades
// of a year of daily levels.
// Prints Markdown tables. Usage: quillora-made-level-figures [LEVELS] [YEAR] [SIZE 0..4]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <vector>

#include "levelgen/lib/LevelMaker.h"
#include "levelgen/lib/MadeLevels.h"

namespace {

using namespace LevelGen;

constexpr const char* SizeNames[] = {"Tiny", "Small", "Medium", "Large", "Huge"};

// The time this thread has run, so that a step the system set aside for other work does not
// count as long: the machine is shared. WebAssembly has no such clock: there it is the time.
double ThreadMilliseconds() {
    timespec now{};
    if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now) != 0) {
        clock_gettime(CLOCK_MONOTONIC, &now);
    }
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

struct Figures {
    std::vector<double> Whole;
    std::vector<int> Attempts;
    double LongestStep = 0;
    int OffGrade = 0;
};

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

Figures Measure(int size, int grade, int levels) {
    Figures figures;
    for (int seed = 1; seed <= levels; ++seed) {
        const MadeLevelSpec spec = MadeLevels::Endless(size, grade, static_cast<std::uint64_t>(seed));
        const double start = ThreadMilliseconds();
        LevelMaker whole(spec);
        whole.Advance(std::chrono::microseconds::max());
        figures.Whole.push_back(ThreadMilliseconds() - start);
        figures.Attempts.push_back(whole.Result().Attempts);
        figures.OffGrade += whole.Result().Grade == grade ? 0 : 1;
        LevelMaker sliced(spec);
        for (bool done = false; !done;) {
            const double step = ThreadMilliseconds();
            done = sliced.Advance(std::chrono::microseconds(1));
            figures.LongestStep = std::max(figures.LongestStep, ThreadMilliseconds() - step);
        }
    }
    return figures;
}

void PrintTimes(int levels, int onlySize) {
    std::printf("| size | grade | median | worst | attempts, median / most | longest step | off grade |\n");
    std::printf("|---|---|---|---|---|---|---|\n");
    for (int size = 0; size < 5; ++size) {
        if (onlySize >= 0 && size != onlySize) {
            continue;
        }
        for (int grade : MadeLevels::GradesFor(size)) {
            Figures figures = Measure(size, grade, levels);
            std::sort(figures.Attempts.begin(), figures.Attempts.end());
            std::printf("| %s | %d | %.1f ms | %.1f ms | %d / %d | %.1f ms | %d |\n", SizeNames[size], grade,
                        Median(figures.Whole), *std::max_element(figures.Whole.begin(), figures.Whole.end()),
                        figures.Attempts[figures.Attempts.size() / 2], figures.Attempts.back(), figures.LongestStep,
                        figures.OffGrade);
            std::fflush(stdout);
        }
    }
}

bool IsDay(int year, int month, int day) {
    const int days[] = {
        31, (year % 4 == 0 && year % 100 != 0) || year % 400 == 0 ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return day <= days[month - 1];
}

void PrintDailyGrades(int year) {
    std::map<int, int> grades;
    std::vector<double> times;
    for (int month = 1; month <= 12; ++month) {
        for (int day = 1; IsDay(year, month, day); ++day) {
            const double start = ThreadMilliseconds();
            LevelMaker maker(MadeLevels::Daily({year, month, day}));
            maker.Advance(std::chrono::microseconds::max());
            times.push_back(ThreadMilliseconds() - start);
            ++grades[maker.Result().Grade];
        }
    }
    std::printf(
        "\nDaily levels of %d: %zu days, made in %.1f ms median, %.1f ms worst\n\n| grade | days |\n|---|---|\n", year,
        times.size(), Median(times), *std::max_element(times.begin(), times.end()));
    for (const auto& [grade, days] : grades) {
        std::printf("| %d | %d |\n", grade, days);
    }
}

}  // namespace

int main(int argc, char** argv) {
    const int levels = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    const int year = argc > 2 ? std::atoi(argv[2]) : 2027;
    const int onlySize = argc > 3 ? std::atoi(argv[3]) : -1;
    PrintTimes(levels, onlySize);
    if (onlySize < 0) {
        PrintDailyGrades(year);
    }
    return 0;
}
