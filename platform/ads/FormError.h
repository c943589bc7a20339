#pragma once

#include <string>

namespace Platform {

// Why the consent information could not be updated or a consent form failed.
struct FormError {
    int Code = 0;
    std::string Message;
};

}  // namespace Platform
