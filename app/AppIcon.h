#pragma once

#include <array>
#include <cstddef>

#include "platform/Bitmap.h"

namespace App {

// The game's icon: its title emblem on a tile of the game's backdrop.
class AppIcon {
public:
    // The sizes desktops look for in the hicolor icon theme.
    static constexpr std::array<int, 8> Sizes{16, 24, 32, 48, 64, 128, 256, 512};

    // A square picture `pixels` wide, drawn afresh for that size so small icons stay sharp.
    static Platform::Bitmap Draw(int pixels);

    // For launchers that cut icons to their own shape: the backdrop fills the whole square and
    // the emblem stays inside the central circle of `MaskableSafeShare` of the side, which any
    // cut keeps.
    static Platform::Bitmap DrawMaskable(int pixels);
    static constexpr float MaskableSafeShare = 0.8f;
};

}  // namespace App
