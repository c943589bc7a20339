#include "platform/ScriptFeed.h"

namespace Platform {

bool ScriptFeed::Open() { return false; }

}  // namespace Platform
