#pragma once

#include <stdexcept>

namespace Platform {

// A script line that cannot be understood; the message is one line naming the line and why.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Platform
