#include "assets/SoundReverb.h"

#include <algorithm>
#include <stdexcept>

namespace Assets {

namespace {
constexpr std::array<std::size_t, 4> combDelays{1116, 1277, 1422, 1557};
constexpr std::array<std::size_t, 2> allpassDelays{556, 441};
constexpr std::size_t stereoSpread = 23;
constexpr float allpassFeedback = 0.5f;
constexpr float inputGain = 0.03f;

void Allpass(std::vector<float>& signal, std::vector<float>& line, std::size_t& index) {
    for (float& sample : signal) {
        const float delayed = line[index];
        line[index] = sample + delayed * allpassFeedback;
        sample = delayed - sample;
        if (++index == line.size()) index = 0;
    }
}
}  // namespace

void SoundReverb::Start(int channels) {
    _channels.assign(static_cast<std::size_t>(channels), {});
    for (std::size_t c = 0; c < _channels.size(); ++c) {
        const std::size_t spread = c * stereoSpread;
        for (std::size_t k = 0; k < combDelays.size(); ++k) _channels[c].combs[k].assign(combDelays[k] + spread, 0.0f);
        for (std::size_t k = 0; k < allpassDelays.size(); ++k)
            _channels[c].allpasses[k].assign(allpassDelays[k] + spread, 0.0f);
    }
}

// The four combs run side by side, in stretches where none of their delay lines wraps; their
// states live in locals so the four feedback chains overlap in the processor.
void SoundReverb::Combs(Channel& channel, const std::vector<float>& input, std::vector<float>& output) const {
    static_assert(combDelays.size() == 4);
    auto& lines = channel.combs;
    auto& positions = channel.combPositions;
    const float feedback = _settings.feedback, damping = _settings.damping, keep = 1 - damping;
    auto [f0, f1, f2, f3] = channel.combFilters;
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
    channel.combFilters = {f0, f1, f2, f3};
}

void SoundReverb::AddSteps(Platform::SynthesisSteps& steps, Settings settings, std::shared_ptr<SoundBuffer> buffer,
                           std::size_t frames, std::size_t framesPerStep) {
    const auto reverb = std::make_shared<SoundReverb>(settings);
    steps.AddRanges(frames, framesPerStep, [reverb, buffer = std::move(buffer)](std::size_t first, std::size_t count) {
        reverb->Apply(*buffer, first, count);
    });
}

void SoundReverb::Apply(SoundBuffer& buffer, std::size_t first, std::size_t count) {
    if (first != _nextFrame) throw std::logic_error("reverb ranges must follow on from the last");
    if (first + count > buffer.Frames()) throw std::out_of_range("reverb range past the buffer's end");
    const int channels = buffer.Channels();
    if (first == 0) Start(channels);
    std::vector<float> input(count);
    for (std::size_t f = 0; f < count; ++f) {
        float sum = 0;
        for (int c = 0; c < channels; ++c) sum += buffer.At(first + f, c);
        input[f] = sum * inputGain / static_cast<float>(channels);
    }
    std::vector<float> wet(count);
    for (int c = 0; c < channels; ++c) {
        Channel& channel = _channels[static_cast<std::size_t>(c)];
        Combs(channel, input, wet);
        for (std::size_t k = 0; k < allpassDelays.size(); ++k)
            Allpass(wet, channel.allpasses[k], channel.allpassPositions[k]);
        for (std::size_t f = 0; f < count; ++f) buffer.At(first + f, c) += _settings.wet * wet[f];
    }
    _nextFrame = first + count;
}

}  // namespace Assets
