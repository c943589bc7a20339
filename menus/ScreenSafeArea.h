#pragma once

#include "platform/Component.h"
#include "platform/Vector2.h"

namespace Platform {
class GameObject;
}

namespace Engine {

// The part of the screen a phone shows in full (no notch, rounded corner or system bar),
// measured once and kept as fractions of the screen for the panels' SafeAreaAdjuster.
// Lives on "ScreenSafeArea" in the engine scene, so it is ready before any screen's panels.
class ScreenSafeArea : public Platform::Component {
public:
    // Screen pixels, from the screen's lower-left corner, y up.
    struct Area {
        float x = 0;
        float y = 0;
        float width = 0;
        float height = 0;
    };

    static ScreenSafeArea* Get();

    // True: SafeArea is taken as configured, whatever the device reports.
    bool Override = false;
    Area SafeArea;
    // True: the unsafe margins are painted by the four panels under "Borders".
    bool ShowBorders = false;
    // Corners of the safe area as fractions of the screen's width and height.
    Platform::Vector2 Min{0, 0};
    Platform::Vector2 Max{1, 1};

    // The device's safe area turned from the platform's top-left, y-down pixels.
    static Area DeviceSafeArea();

protected:
    void Awake() override;

private:
    void ResizeAndShowBorders();
    void CalculateMinAndMax();

    Platform::GameObject* _borders = nullptr;
};

}  // namespace Engine
