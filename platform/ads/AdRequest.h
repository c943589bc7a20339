#pragma once

namespace Platform {

// One ad request with the network's defaults: the game adds nothing to it.
struct AdRequest {};

}  // namespace Platform
