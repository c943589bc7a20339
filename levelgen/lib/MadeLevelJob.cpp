#include "levelgen/lib/MadeLevelJob.h"

#include <sstream>
#include <stdexcept>

#include "levels/LevelPackError.h"
#include "levels/LevelPackSerializer.h"

namespace LevelGen {

namespace {

// Nothing but white space may follow what was read.
void ExpectEnd(std::istringstream& words, const std::string& what) {
    if (!words || !(words >> std::ws).eof()) throw std::invalid_argument("not " + what);
}

}  // namespace

std::string MadeLevelJob::Input(const MadeLevelSpec& spec) {
    return std::to_string(spec.Size) + " " + std::to_string(spec.Grade) + " " + std::to_string(spec.Seed) + " " +
           spec.Id;
}

MadeLevelSpec MadeLevelJob::Asked(const std::string& input) {
    std::istringstream words(input);
    MadeLevelSpec spec;
    words >> spec.Size >> spec.Grade >> spec.Seed >> spec.Id;
    ExpectEnd(words, "a made level asked for: " + input);
    return spec;
}

std::string MadeLevelJob::Output(const MadeLevel& made, const std::string& packText) {
    return std::to_string(made.Par) + " " + std::to_string(made.Grade) + " " + std::to_string(made.Attempts) + "\n" +
           packText;
}
MadeLevel MadeLevelJob::Read(const MadeLevelSpec& spec, const std::string& output) {
    const std::size_t lineEnd = output.find('\n');
    if (lineEnd == std::string::npos) throw std::invalid_argument("no made level in: " + output);
    MadeLevel made{spec, {}, 0, 0, 0};
    std::istringstream numbers(output.substr(0, lineEnd));
    numbers >> made.Par >> made.Grade >> made.Attempts;
    ExpectEnd(numbers, "a made level's numbers: " + numbers.str());
    try {
        made.Level =
            Engine::LevelPack::LevelPackSerializer::Deserialize(std::string_view(output).substr(lineEnd + 1), 0);
    } catch (const Engine::LevelPack::LevelPackError& error) {
        throw std::invalid_argument(std::string("no made level: ") + error.what());
    }
    return made;
}

}  // namespace LevelGen
