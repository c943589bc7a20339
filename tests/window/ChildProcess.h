#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace WindowTests {

struct ProgramStart {
    std::string program;  // a path, or a name looked up on PATH
    std::vector<std::string> args;
    std::vector<std::pair<std::string, std::string>> environment;  // added to the test's own
    std::filesystem::path errorFile;                               // standard error goes here; none: the test's
};

// A program running beside the test with its standard output on a pipe, read line by line as
// it comes. It is killed and reaped when the object goes, and dies with the test process, so
// a failed or crashed test leaves nothing running.
class ChildProcess {
public:
    explicit ChildProcess(const ProgramStart& start);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    pid_t Pid() const { return _pid; }
    // The next whole line without its newline; none when the output ends or time runs out.
    std::optional<std::string> ReadLine(std::chrono::milliseconds timeout);
    // The exit code (128 + the signal when killed), or none while it still runs after `timeout`.
    std::optional<int> Wait(std::chrono::milliseconds timeout);

    // Runs a program to its end and returns its output; throws when it fails or overruns.
    static std::string Output(const ProgramStart& start, std::chrono::milliseconds timeout);

private:
    void Kill();

    pid_t _pid = -1;
    int _output = -1;
    std::string _buffer;
    std::optional<int> _exitCode;
};

}  // namespace WindowTests
