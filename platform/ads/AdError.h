#pragma once

#include <string>

namespace Platform {

// Why an ad did not load or could not be shown. The game ignores the details.
struct AdError {
    int Code = 0;
    std::string Message;
};

}  // namespace Platform
