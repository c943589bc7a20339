#include "assets/Sounds.h"

#include "assets/MusicTrack.h"
#include "assets/SoundEffects.h"

namespace Assets {

Platform::AudioClipPtr Sounds::ClickUi() {
    static const Platform::AudioClipPtr clip = SoundEffects::SynthesizeInBackground(SoundEffect::ClickUi);
    return clip;
}

Platform::AudioClipPtr Sounds::ClickHex() {
    static const Platform::AudioClipPtr clip = SoundEffects::SynthesizeInBackground(SoundEffect::ClickHex);
    return clip;
}

Platform::AudioClipPtr Sounds::Solved() {
    static const Platform::AudioClipPtr clip = SoundEffects::SynthesizeInBackground(SoundEffect::Solved);
    return clip;
}

Platform::AudioClipPtr Sounds::Music() {
    static const Platform::AudioClipPtr clip = MusicTrack::SynthesizeInBackground();
    return clip;
}

}  // namespace Assets
