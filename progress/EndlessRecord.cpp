#include "progress/EndlessRecord.h"

#include <algorithm>

namespace Engine::Progress {

std::int32_t EndlessRecord::TakeSeed(Kind kind) { return Kinds[kind].NextSeed++; }

void EndlessRecord::Solve(Kind kind, std::int32_t seconds) {
    Tally& tally = Kinds[kind];
    ++tally.Solved;
    tally.BestSeconds = tally.BestSeconds ? std::min(*tally.BestSeconds, seconds) : seconds;
}

EndlessRecord::Tally EndlessRecord::Of(Kind kind) const {
    const auto found = Kinds.find(kind);
    return found == Kinds.end() ? Tally{} : found->second;
}

}  // namespace Engine::Progress
