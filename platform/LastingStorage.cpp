#include "platform/LastingStorage.h"

namespace Platform {

void LastingStorage::AskToKeep() {}

}  // namespace Platform
