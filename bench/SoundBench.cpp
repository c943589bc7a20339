#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>

#include "assets/MusicTrack.h"
#include "assets/SoundEffects.h"
#include "platform/audio/SynthesisSteps.h"

namespace {

struct NamedEffect {
    const char* name;
    Assets::SoundEffect effect;
};
constexpr NamedEffect effects[] = {{"click_ui", Assets::SoundEffect::ClickUi},
                                   {"click_hex", Assets::SoundEffect::ClickHex},
                                   {"solved", Assets::SoundEffect::Solved}};

// The music is synthesized at start-up; its cost is the start-up's wait.
void SoundSynthesizeMusic(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Assets::MusicTrack::Synthesize());
    state.SetLabel("32 s stereo at 44.1 kHz");
}
BENCHMARK(SoundSynthesizeMusic)->Unit(benchmark::kMillisecond);

void SoundSynthesizeEffects(benchmark::State& state) {
    for (auto _ : state) {
        for (const NamedEffect& named : effects)
            benchmark::DoNotOptimize(Assets::SoundEffects::Synthesize(named.effect));
    }
}
BENCHMARK(SoundSynthesizeEffects)->Unit(benchmark::kMillisecond);

// Without threads the web page runs these steps between its frames: the longest step is the
// worst delay a frame can get from them, and making the steps costs the caller at once.
void SoundSteps(benchmark::State& state, const std::function<Platform::SynthesisSteps()>& make) {
    using Clock = std::chrono::steady_clock;
    const auto milliseconds = [](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };
    double longest = 0, making = 0, steps = 0;
    for (auto _ : state) {
        const auto made = Clock::now();
        Platform::SynthesisSteps synthesis = make();
        making = std::max(making, milliseconds(Clock::now() - made));
        steps = static_cast<double>(synthesis.StepsLeft());
        while (!synthesis.Done()) {
            const auto start = Clock::now();
            synthesis.RunNext();
            longest = std::max(longest, milliseconds(Clock::now() - start));
        }
        benchmark::DoNotOptimize(synthesis.TakeSamples());
    }
    state.counters["steps"] = steps;
    state.counters["longest_step_ms"] = longest;
    state.counters["making_ms"] = making;
}
BENCHMARK_CAPTURE(SoundSteps, music, [] { return Assets::MusicTrack::Steps(); })->Unit(benchmark::kMillisecond);
const bool effectStepsRegistered = [] {
    for (const NamedEffect& named : effects) {
        const Assets::SoundEffect effect = named.effect;
        benchmark::RegisterBenchmark((std::string("SoundSteps/") + named.name).c_str(), SoundSteps, [effect] {
            return Assets::SoundEffects::Steps(effect);
        })->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
