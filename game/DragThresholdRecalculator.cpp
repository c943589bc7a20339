#include "game/DragThresholdRecalculator.h"

#include <algorithm>

#include "platform/Ref.h"
#include "platform/Screen.h"
#include "platform/ui/EventSystem.h"

namespace Game {

namespace {
// The event system lives in the engine scene and outlives the scene this component comes
// with; scaling it at every visit would compound.
Platform::Ref<Platform::EventSystem> adjusted;
}  // namespace

int DragThresholdRecalculator::Recalculate(int threshold, float dpi) {
    const int scaled = static_cast<int>(dpi * static_cast<float>(threshold) / ReferenceDpi);
    return std::max(threshold, scaled);
}

void DragThresholdRecalculator::Start() {
    Platform::EventSystem* events = Platform::EventSystem::Current();
    if (!events || adjusted == events) return;
    events->PixelDragThreshold = Recalculate(events->PixelDragThreshold, Platform::Screen::Dpi());
    adjusted = events;
}

}  // namespace Game
