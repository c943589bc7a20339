#include "platform/PageLayout.h"

#include <emscripten.h>

#include <utility>

namespace Platform {

std::optional<PageLayout::Shape> PageLayout::TakeChange() { return std::exchange(_change, std::nullopt); }

}  // namespace Platform

// From the page (web/pre.js), once its size has stopped changing: CSS pixels, and the safe
// area's rectangle within them. It lives beside the reading of the change, which the game makes
// every frame: a file of the platform's library that nothing called would be left out of the
// program, and the page could not call this.
extern "C" EMSCRIPTEN_KEEPALIVE void quillora_resized(int width, int height, int safeX, int safeY, int safeWidth,
                                                      int safeHeight) {
    if (width <= 0 || height <= 0) return;
    Platform::PageLayout::Offer({width, height, {float(safeX), float(safeY), float(safeWidth), float(safeHeight)}});
}
