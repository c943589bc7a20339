#include "platform/FileWriteBack.h"

namespace Platform {

void FileWriteBack::AfterChange(const std::filesystem::path&) {}

}  // namespace Platform
