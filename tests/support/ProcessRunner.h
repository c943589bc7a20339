#pragma once

#include <string>
#include <vector>

namespace Testing {

struct ProcessResult {
    int exitCode = -1;  // the signal number + 128 when killed
    std::string out;
    std::string err;
};

// Runs a program to its end with the given arguments, capturing what it prints.
class ProcessRunner {
public:
    static ProcessResult Run(const std::string& program, const std::vector<std::string>& args);
};

}  // namespace Testing
