#include "assets/SoundReverb.h"

#include <algorithm>
#include <array>
#include <vector>

namespace Assets {

namespace {
constexpr std::array<std::size_t, 4> combDelays{1116, 1277, 1422, 1557};
constexpr std::array<std::size_t, 2> allpassDelays{556, 441};
constexpr std::size_t stereoSpread = 23;
constexpr float allpassFeedback = 0.5f;
constexpr float inputGain = 0.03f;

// The four combs run side by side, in stretches where none of their delay lines wraps; their
// states live in locals so the four feedback chains overlap in the processor.
void Combs(const std::vector<float>& input, std::vector<float>& output, std::size_t spread, float feedback,
           float damping) {
    static_assert(combDelays.size() == 4);
    std::array<std::vector<float>, 4> lines;
    std::array<std::size_t, 4> positions{};
    for (std::size_t c = 0; c < 4; ++c) lines[c].assign(combDelays[c] + spread, 0.0f);
    const float keep = 1 - damping;
    float f0 = 0, f1 = 0, f2 = 0, f3 = 0;
    for (std::size_t i = 0; i < input.size();) {
        std::size_t stretch = input.size() - i;
        for (std::size_t c = 0; c < 4; ++c) stretch = std::min(stretch, lines[c].size() - positions[c]);
        float* t0 = lines[0].data() + positions[0];
        float* t1 = lines[1].data() + positions[1];
        float* t2 = lines[2].data() + positions[2];
        float* t3 = lines[3].data() + positions[3];
        const float* in = input.data() + i;
        float* out = output.data() + i;
        for (std::size_t k = 0; k < stretch; ++k) {
            const float d0 = t0[k], d1 = t1[k], d2 = t2[k], d3 = t3[k];
            f0 = d0 * keep + f0 * damping;
            f1 = d1 * keep + f1 * damping;
            f2 = d2 * keep + f2 * damping;
            f3 = d3 * keep + f3 * damping;
            t0[k] = in[k] + f0 * feedback;
            t1[k] = in[k] + f1 * feedback;
            t2[k] = in[k] + f2 * feedback;
            t3[k] = in[k] + f3 * feedback;
            out[k] = d0 + d1 + d2 + d3;
        }
        for (std::size_t c = 0; c < 4; ++c) positions[c] = (positions[c] + stretch) % lines[c].size();
        i += stretch;
    }
}

void Allpass(std::vector<float>& signal, std::size_t delay) {
    std::vector<float> line(delay, 0.0f);
    std::size_t index = 0;
    for (float& sample : signal) {
        const float delayed = line[index];
        line[index] = sample + delayed * allpassFeedback;
        sample = delayed - sample;
        if (++index == delay) index = 0;
    }
}
}  // namespace

void SoundReverb::Apply(SoundBuffer& buffer) const {
    const std::size_t frames = buffer.Frames();
    const int channels = buffer.Channels();
    std::vector<float> input(frames);
    for (std::size_t f = 0; f < frames; ++f) {
        float sum = 0;
        for (int c = 0; c < channels; ++c) sum += buffer.At(f, c);
        input[f] = sum * inputGain / static_cast<float>(channels);
    }
    for (int c = 0; c < channels; ++c) {
        const std::size_t spread = static_cast<std::size_t>(c) * stereoSpread;
        std::vector<float> wet(frames);
        Combs(input, wet, spread, _settings.feedback, _settings.damping);
        for (std::size_t delay : allpassDelays) Allpass(wet, delay + spread);
        for (std::size_t f = 0; f < frames; ++f) buffer.At(f, c) += _settings.wet * wet[f];
    }
}

}  // namespace Assets
