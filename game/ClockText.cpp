#include "game/ClockText.h"

#include <algorithm>

namespace Game {

namespace {
std::string TwoDigits(std::int32_t value) { return (value < 10 ? "0" : "") + std::to_string(value); }
}  // namespace

std::string ClockText::Format(std::int32_t seconds) {
    seconds = std::max<std::int32_t>(seconds, 0);
    const std::int32_t hours = seconds / 3600;
    const std::int32_t minutes = seconds / 60 % 60;
    const std::string tail = TwoDigits(seconds % 60);
    if (hours == 0) return std::to_string(minutes) + ":" + tail;
    return std::to_string(hours) + ":" + TwoDigits(minutes) + ":" + tail;
}

}  // namespace Game
