#pragma once

#include "platform/Component.h"

namespace Game {

// Scales the interface's drag threshold to the screen's density once, when its scene starts:
// a threshold set for 160 dpi grows on denser screens and never shrinks.
class DragThresholdRecalculator : public Platform::Component {
public:
    static constexpr float ReferenceDpi = 160;

    static int Recalculate(int threshold, float dpi);

protected:
    void Start() override;
};

}  // namespace Game
