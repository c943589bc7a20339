#include "platform/PageLayout.h"

#include <utility>

namespace Platform {

std::optional<PageLayout::Shape> PageLayout::TakeChange() { return std::exchange(_change, std::nullopt); }

}  // namespace Platform
