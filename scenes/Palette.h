#pragma once

#include "platform/Color.h"

namespace Scenes {

// The game's colours: a calm deep-teal backdrop, cream panels, dark ink.
struct Palette {
    static constexpr Platform::Color Background = Platform::Color::FromRgb(0x1F4E5F);
    static constexpr Platform::Color BackgroundDeep = Platform::Color::FromRgb(0x163845);
    static constexpr Platform::Color Panel = Platform::Color::FromRgb(0xFBF7F0);
    static constexpr Platform::Color Ink = Platform::Color::FromRgb(0x2B3440);
    static constexpr Platform::Color InkOnDark = Platform::Color::FromRgb(0xF4EFE6);
    static constexpr Platform::Color Muted = Platform::Color::FromRgb(0x66707A);
    static constexpr Platform::Color Accent = Platform::Color::FromRgb(0x2A9D8F);
    // The one warm colour: the main call to action.
    static constexpr Platform::Color Highlight = Platform::Color::FromRgb(0xEE9B4A);
    static constexpr Platform::Color Coral = Platform::Color::FromRgb(0xE56B5D);
    static constexpr Platform::Color Track = Platform::Color::FromRgb(0xE6DFD3);
    static constexpr Platform::Color Dim = Platform::Color::FromRgb(0x0A1A21);
};

}  // namespace Scenes
