#include "platform/ScriptFeed.h"

#include <emscripten.h>

namespace Platform {

bool ScriptFeed::Open() { return true; }

}  // namespace Platform

// Called by the page (web/pre.js): lines in the --script language, run from the next frame on.
extern "C" EMSCRIPTEN_KEEPALIVE void quillora_script(const char* text) { Platform::ScriptFeed::Give(text); }
