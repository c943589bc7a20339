#include "platform/LateFiles.h"

#include <emscripten.h>

namespace Platform {

// The page writes the later bundle's files into place when it arrives (web/pre.js).
bool LateFiles::Pending() {
    return EM_ASM_INT({ return Module.quilloraFilesPending() ? 1 : 0; }) != 0;
}

}  // namespace Platform
