#include "levelgen/lib/PackGenerator.h"

#include "levelgen/lib/FixedScripts.h"
#include "levelgen/lib/PackWriter.h"
#include "levels/LevelPackSerializer.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace LevelGen {

std::vector<LevelRequest> PackGenerator::FixedRequests(const PackPlan& plan)
{
    if (plan.Index == 0) {
        return {{LevelKind::FirstTutorial, 0, 4, 0}, {LevelKind::SecondTutorial, 1, 5, 0}};
    }
    static_assert(FixedScripts::TrailerLevelNumber == 1, "the trailer level opens its pack");
    if (plan.Id == FixedScripts::TrailerPack) {
        return {{LevelKind::Trailer, 0, 21, 0}};
    }
    return {};
}

GeneratedPack PackGenerator::Generate(const PackPlan& plan, std::uint64_t seed, int threads)
{
    const LevelGenerator generator(plan, seed);
    GeneratedPack pack{plan, {}, {}};
    // Fixed levels open the pack; each must be at least as hard as the one before.
    double floor = 0;
    for (LevelRequest request : FixedRequests(plan)) {
        request.MinDifficulty = floor;
        pack.Levels.push_back(generator.Generate(request));
        floor = pack.Levels.back().Difficulty;
    }
    const int fixedCount = static_cast<int>(pack.Levels.size());
    std::vector<LevelRequest> requests;
    for (int slot = fixedCount; slot < plan.LevelCount; ++slot) {
        requests.push_back({LevelKind::Regular, slot, plan.CellsForSlot(slot), floor});
    }
    std::vector<GeneratedLevel> made(requests.size());
    std::atomic<std::size_t> next{0};
    std::exception_ptr failure;
    std::mutex failureMutex;
    auto work = [&] {
        for (std::size_t index = next++; index < requests.size(); index = next++) {
            try {
                made[index] = generator.Generate(requests[index]);
            } catch (...) {
                const std::lock_guard lock(failureMutex);
                failure = failure ? failure : std::current_exception();
            }
        }
    };
    std::vector<std::thread> workers;
    for (int worker = 0; worker < std::max(1, threads); ++worker) {
        workers.emplace_back(work);
    }
    for (std::thread& worker : workers) {
        worker.join();
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
    std::stable_sort(made.begin(), made.end(), [](const GeneratedLevel& a, const GeneratedLevel& b) {
        return a.Difficulty < b.Difficulty;
    });
    pack.Levels.insert(pack.Levels.end(), made.begin(), made.end());
    std::vector<Engine::LevelPack::Level> levels;
    for (const GeneratedLevel& level : pack.Levels) {
        levels.push_back(level.Level);
    }
    pack.Text = PackWriter::Write(levels);
    CheckBeforeWriting(pack);
    return pack;
}

void PackGenerator::CheckBeforeWriting(const GeneratedPack& pack)
{
    const std::string name = pack.Plan.Id + ": ";
    if (static_cast<int>(pack.Levels.size()) != pack.Plan.LevelCount) {
        throw std::logic_error(name + "holds " + std::to_string(pack.Levels.size()) + " levels");
    }
    for (std::size_t index = 0; index < pack.Levels.size(); ++index) {
        const std::string level = name + "level " + std::to_string(index + 1) + ": ";
        if (index > 0 && pack.Levels[index].Difficulty < pack.Levels[index - 1].Difficulty) {
            throw std::logic_error(level + "easier than the level before it");
        }
        // The game's own reader must read back exactly what was made.
        if (!(Engine::LevelPack::LevelPackSerializer::Deserialize(pack.Text, static_cast<std::int32_t>(index))
                == pack.Levels[index].Level)) {
            throw std::logic_error(level + "reads back differently from the pack file");
        }
    }
}

}
