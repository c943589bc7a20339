#pragma once

namespace Assets {

// A state-variable filter (trapezoidal form): stays stable while its frequency sweeps.
class SoundFilter {
public:
    struct Output {
        float low;
        float band;
        float high;
    };

    void Tune(double frequency, double q);
    Output Process(float input);

private:
    double _k = 1;
    double _a1 = 0, _a2 = 0, _a3 = 0;
    double _state1 = 0, _state2 = 0;
};

}  // namespace Assets
