#include "platform/FileWriteBack.h"

#include <emscripten.h>

namespace Platform {

// The page's script writes the whole data folder back in one IndexedDB transaction, one at a
// time, and once more if another change came meanwhile (web/pre.js).
void FileWriteBack::AfterChange(const std::filesystem::path&) {
    EM_ASM({ Module.quilloraWriteBack(); });
}

}  // namespace Platform
