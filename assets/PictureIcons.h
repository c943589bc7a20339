#pragma once

#include "assets/PictureIcon.h"
#include "assets/VectorMask.h"

namespace Assets {

// The icons' shapes. Each is designed on a 24 x 24 grid with a 2-unit margin and strokes about
// 2.5 units thick, so that the set reads as one family at any size.
class PictureIcons {
public:
    // The icon's coverage in a square mask of `sizePx` pixels.
    static VectorMask Mask(PictureIcon icon, int sizePx);
};

}  // namespace Assets
