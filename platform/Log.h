#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace Platform {

// One line per problem on standard error; the frame loop reports failures of game code here
// and goes on.
class Log {
public:
    static void Error(std::string_view line);
    static void Failure(std::string_view where, const std::exception_ptr& error);
    static std::string Describe(const std::exception_ptr& error);
};

}  // namespace Platform
