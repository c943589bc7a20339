#pragma once

#include <string>
#include <vector>

namespace Platform {

// Applies to every later ad request: devices listed here are served test ads.
struct RequestConfiguration {
    std::vector<std::string> TestDeviceIds;
};

}  // namespace Platform
