#include "app/MadeLevelQuestions.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <sstream>
#include <stdexcept>
#include <string>

#include "levelgen/lib/LevelMaker.h"
#include "levelgen/lib/MadeLevelPack.h"
#include "platform/PageQuestions.h"

namespace App {

namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration duration) { return std::chrono::duration<double, std::milli>(duration).count(); }

LevelGen::MadeLevelSpec SpecRead(std::istringstream& words) {
    std::string kind;
    int first = 0;
    int second = 0;
    std::uint64_t third = 0;
    words >> kind >> first >> second >> third;
    if (!words || !(words >> std::ws).eof()) {
        throw std::invalid_argument("not a made level's words: " + words.str());
    }
    if (kind == "daily") {
        return LevelGen::MadeLevels::Daily({first, second, static_cast<int>(third)});
    }
    if (kind == "endless") {
        return LevelGen::MadeLevels::Endless(first, second, third);
    }
    throw std::invalid_argument("no made level of kind " + kind);
}

std::string PackText(const std::string& words) {
    std::istringstream stream(words);
    LevelGen::LevelMaker maker(SpecRead(stream));
    maker.Advance(std::chrono::microseconds::max());
    return LevelGen::MadeLevelPack::Text(maker.Result());
}

std::string Steps(const std::string& words) {
    std::istringstream stream(words);
    std::int64_t budget = 0;
    if (!(stream >> budget) || budget <= 0) {
        throw std::invalid_argument("no budget in: " + words);
    }
    const LevelGen::MadeLevelSpec spec = SpecRead(stream);
    LevelGen::LevelMaker maker(spec);
    Clock::duration longest{};
    int steps = 0;
    const Clock::time_point start = Clock::now();
    for (bool done = false; !done; ++steps) {
        const Clock::time_point stepStart = Clock::now();
        done = maker.Advance(std::chrono::microseconds(budget));
        longest = std::max(longest, Clock::now() - stepStart);
    }
    const double whole = Milliseconds(Clock::now() - start);
    char json[160];
    std::snprintf(json, sizeof json, R"({"size":%d,"grade":%d,"totalMs":%.3f,"longestStepMs":%.3f,"steps":%d})",
                  spec.Size, maker.Result().Grade, whole, Milliseconds(longest), steps);
    return json;
}

}  // namespace

void MadeLevelQuestions::Answer() {
    Platform::PageQuestions::Answer("made-level", PackText);
    Platform::PageQuestions::Answer("made-level-steps", Steps);
}

}  // namespace App
