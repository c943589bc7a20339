#include "assets/SoundNoiseBand.h"

namespace Assets {

void SoundNoiseBand::Tune(double frequency, double q) {
    _first.Tune(frequency, q);
    _second.Tune(frequency, q);
}

}  // namespace Assets
