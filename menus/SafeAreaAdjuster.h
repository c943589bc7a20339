#pragma once

#include "platform/Component.h"

namespace Platform {
class RectTransform;
}

namespace Engine {

class ScreenSafeArea;

// Keeps an interface panel inside the screen's safe area: once, when the panel is created, its
// anchors are cut back to the safe area's fractions wherever they reach into a margin.
class SafeAreaAdjuster : public Platform::Component {
protected:
    void Awake() override;

private:
    Platform::RectTransform* _rect = nullptr;
    ScreenSafeArea* _screenSafeArea = nullptr;
};

}  // namespace Engine
