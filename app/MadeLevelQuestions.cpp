#include "app/MadeLevelQuestions.h"

#include <cstdint>
#include <sstream>
#include <stdexcept>
#include <string>

#include "levelgen/lib/MadeLevelJob.h"
#include "platform/PageQuestions.h"

namespace App {

namespace {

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

std::string JobInput(const std::string& words) {
    std::istringstream stream(words);
    return LevelGen::MadeLevelJob::Input(SpecRead(stream));
}

}  // namespace

void MadeLevelQuestions::Answer() { Platform::PageQuestions::Answer("made-level-job", JobInput); }

}  // namespace App
