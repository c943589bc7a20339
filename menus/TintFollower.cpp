/*
 * Compares the source's tint with the last one copied and, once it differs, writes it to the
 * followers.
 */
#include "menus/TintFollower.h"

#include "platform/ui/Graphic.h"

namespace LevelMenu {

namespace {
// Compared with a squared distance, so it equals a difference of 0.00001 in one channel.
constexpr float changed = 1e-10f;

float SquaredDistance(Platform::Color a, Platform::Color b) {
    const auto square = [](float d) { return d * d; };
    return square(a.r - b.r) + square(a.g - b.g) + square(a.b - b.b) + square(a.a - b.a);
}
}  // namespace

TintFollower::TintFollower(Platform::Graphic* source, std::vector<Platform::Graphic*> followers)
    : _source(source), _followers(std::move(followers)), _lastColor(source->CanvasTint()) {}

void TintFollower::Follow() {
    const Platform::Color tint = _source->CanvasTint();
    if (SquaredDistance(tint, _lastColor) < changed) return;
    for (Platform::Graphic* follower : _followers) follower->SetCanvasTint(tint);
    // Updated only on a copy, so slow drifts add up until they count.
    _lastColor = tint;
}

}  // namespace LevelMenu
