#pragma once

#include "platform/Color.h"

namespace Game {

// The colours of the four paths and of their borders. Path numbers from 4 on share colour 4.
struct PathColors {
    Platform::Color Path1Color;
    Platform::Color Path1BorderColor;
    Platform::Color Path2Color;
    Platform::Color Path2BorderColor;
    Platform::Color Path3Color;
    Platform::Color Path3BorderColor;
    Platform::Color Path4Color;
    Platform::Color Path4BorderColor;

    PathColors Copy() const;
    // Colours closer than a squared channel distance of 1e-10 count as the same.
    bool IsDifferent(const PathColors& colors2) const;
};

}  // namespace Game
