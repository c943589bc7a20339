#pragma once

#include "platform/Component.h"
#include "platform/Vector2.h"

namespace Platform {
class GameObject;
class RectTransform;
}  // namespace Platform

namespace Engine {

class ScreenSafeArea;

// Keeps an interface panel inside the screen's safe area: when the panel is created, and again
// whenever the screen changes shape, its anchors as built are cut back to the safe area's
// fractions wherever they reach into a margin.
class SafeAreaAdjuster : public Platform::Component {
public:
    // With the safe area measured now.
    void Apply();
    // Every adjuster under `root`, active or not.
    static void ApplyUnder(const Platform::GameObject& root);

protected:
    void Awake() override;

private:
    Platform::RectTransform* _rect = nullptr;
    Platform::Vector2 _builtMin;
    Platform::Vector2 _builtMax;
};

}  // namespace Engine
