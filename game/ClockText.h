#pragma once

#include <cstdint>
#include <string>

namespace Game {

// A play time as a clock reads it: "0:41", "12:05", and with hours past 59:59, "1:02:03".
class ClockText {
public:
    static std::string Format(std::int32_t seconds);
};

}  // namespace Game
