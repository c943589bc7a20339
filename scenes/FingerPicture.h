#pragma once

#include "platform/Texture.h"
#include "platform/Vector2.h"

namespace Scenes {

// The tutorial's pointing hand, drawn in code: the index finger up, the other fingers folded,
// cream with a dark outline so it reads over the board and over the header alike.
class FingerPicture {
public:
    static constexpr float Width = 180;
    static constexpr float Height = 240;
    // The fingertip, as a pivot (0..1, y up), so that the picture's position is what it points at.
    static constexpr Platform::Vector2 TipPivot{42.0f / Width, 1 - 4.0f / Height};

    static Platform::TexturePtr Draw(float scale);
};

}  // namespace Scenes
