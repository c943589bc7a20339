#include "platform/DesktopFit.h"

namespace Platform {

bool DesktopFit::Available() { return false; }

// The canvas fills the page, which the browser sizes.
void DesktopFit::Apply(SDL_Window*) {}

}  // namespace Platform
