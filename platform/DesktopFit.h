#pragma once

struct SDL_Window;

namespace Platform {

// A phone-shaped window taller than a laptop's screen shrinks to fit the desktop, keeping its
// shape, and is centred on its display. Needs nothing but SDL, so the bare-window yardstick of
// the start-up figures opens its window exactly as the game does.
class DesktopFit {
public:
    static void Apply(SDL_Window* window);
};

}  // namespace Platform
