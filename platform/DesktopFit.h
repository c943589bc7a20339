#pragma once

struct SDL_Window;

namespace Platform {

// A phone-shaped window taller than a laptop's screen shrinks to fit the desktop, keeping its
// shape, and is centred on its display. Needs nothing but SDL, so the bare-window yardstick of
// the start-up figures opens its window exactly as the game does.
class DesktopFit {
public:
    static void Apply(SDL_Window* window);
    // False in a browser: there the page gives the canvas its size, and no window has a place
    // of its own worth keeping for the next run.
    static bool Available();
};

}  // namespace Platform
