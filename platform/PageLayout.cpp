#include "platform/PageLayout.h"

#include <utility>

namespace Platform {

namespace {
std::optional<PageLayout::Shape> change;
}  // namespace

std::optional<PageLayout::Shape> PageLayout::TakeChange() { return std::exchange(change, std::nullopt); }

void PageLayout::Offer(const Shape& shape) { change = shape; }

}  // namespace Platform
