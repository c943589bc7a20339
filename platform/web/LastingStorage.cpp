#include "platform/LastingStorage.h"

#include <emscripten.h>

namespace Platform {

// The page asks once per visit, and not at all where it has no lasting store (web/pre.js).
void LastingStorage::AskToKeep() {
    EM_ASM({ Module.quilloraLevelSolved(); });
}

}  // namespace Platform
