#include "platform/LateFiles.h"

namespace Platform {

bool LateFiles::Pending() { return false; }

}  // namespace Platform
