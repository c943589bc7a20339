#pragma once

#include <stdexcept>

namespace Platform {

// A settings file that cannot be used; the message is one line naming the file, the key and why.
class SettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Platform
