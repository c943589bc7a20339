#pragma once

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Vector2.h"
#include "platform/Vector3.h"
#include "platform/render/Affine2.h"

namespace Platform {

// The orthographic view of the world: centred on its object's position (the origin unless
// moved), OrthographicSize world units from the centre to the top edge, as wide as the
// screen's aspect makes it. World y grows upwards; screen y downwards.
class Camera : public Component {
public:
    float OrthographicSize = 5;
    Platform::Color BackgroundColor = Platform::Color::Black();

    // The first active and enabled camera of the loaded scenes; none when there is none.
    static Camera* Main();

    // Width over height of the game's screen.
    float Aspect() const;
    // Screen pixels per world unit.
    float PixelsPerUnit() const;
    // Screen pixels: origin top-left, y down.
    Vector2 WorldToScreenPoint(Vector3 world) const;
    // A point of the world plane (z = 0).
    Vector3 ScreenToWorldPoint(Vector2 screenPixels) const;

    // World to the pixels of a screen of this size.
    Affine2 WorldToScreen(int screenWidth, int screenHeight) const;

private:
    float PixelsPerUnitOn(int screenHeight) const;
};

}  // namespace Platform
