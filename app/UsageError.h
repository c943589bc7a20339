#pragma once

#include <stdexcept>

namespace App {

// A command line that cannot be used; the message is one line naming the option and the value.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace App
