#include <benchmark/benchmark.h>

#include "assets/MusicTrack.h"
#include "assets/SoundEffects.h"

namespace {

// The music is synthesized at start-up; its cost is the start-up's wait.
void SoundSynthesizeMusic(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Assets::MusicTrack::Synthesize());
    state.SetLabel("32 s stereo at 44.1 kHz");
}
BENCHMARK(SoundSynthesizeMusic)->Unit(benchmark::kMillisecond);

void SoundSynthesizeEffects(benchmark::State& state) {
    for (auto _ : state) {
        for (Assets::SoundEffect effect : {Assets::SoundEffect::ClickUi, Assets::SoundEffect::ClickHex,
                                           Assets::SoundEffect::Swap, Assets::SoundEffect::Solved})
            benchmark::DoNotOptimize(Assets::SoundEffects::Synthesize(effect));
    }
}
BENCHMARK(SoundSynthesizeEffects)->Unit(benchmark::kMillisecond);

}  // namespace
