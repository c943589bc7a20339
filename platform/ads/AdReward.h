#pragma once

#include <string>

namespace Platform {

// What a watched rewarded ad grants, as the network describes it.
struct AdReward {
    std::string Type;
    int Amount = 0;
};

}  // namespace Platform
