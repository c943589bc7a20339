#include <emscripten.h>

#include "platform/PageLayout.h"

// From the page (web/pre.js), once its size has stopped changing: CSS pixels, and the safe
// area's rectangle within them.
extern "C" EMSCRIPTEN_KEEPALIVE void quillora_resized(int width, int height, int safeX, int safeY, int safeWidth,
                                                      int safeHeight) {
    if (width <= 0 || height <= 0) return;
    Platform::PageLayout::Offer({width, height, {float(safeX), float(safeY), float(safeWidth), float(safeHeight)}});
}
