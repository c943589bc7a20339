#include "tests/window/ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <thread>

namespace WindowTests {

namespace {
using Clock = std::chrono::steady_clock;
constexpr auto politeEnd = std::chrono::seconds(3);

int MillisecondsLeft(Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? int(left) : 0;
}

[[noreturn]] void BecomeProgram(const ProgramStart& start, int outputPipe, pid_t parent) {
    // Dies with the test, even when the test itself is killed.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent) _exit(126);
    setpgid(0, 0);
    dup2(outputPipe, STDOUT_FILENO);
    if (!start.errorFile.empty()) {
        const int error = open(start.errorFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (error >= 0) dup2(error, STDERR_FILENO);
    }
    for (const auto& [name, value] : start.environment) setenv(name.c_str(), value.c_str(), 1);
    std::vector<char*> argv{const_cast<char*>(start.program.c_str())};
    for (const auto& a : start.args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execvp(start.program.c_str(), argv.data());
    _exit(127);
}
}  // namespace

ChildProcess::ChildProcess(const ProgramStart& start) {
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
    const pid_t parent = getpid();
    _pid = fork();
    if (_pid == 0) BecomeProgram(start, pipeEnds[1], parent);
    close(pipeEnds[1]);
    _output = pipeEnds[0];
    if (_pid < 0) {
        close(_output);
        throw std::runtime_error("cannot start " + start.program);
    }
}

ChildProcess::~ChildProcess() {
    Kill();
    close(_output);
}

std::optional<std::string> ChildProcess::ReadLine(std::chrono::milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    for (;;) {
        if (const auto end = _buffer.find('\n'); end != std::string::npos) {
            std::string line = _buffer.substr(0, end);
            _buffer.erase(0, end + 1);
            return line;
        }
        pollfd ready{_output, POLLIN, 0};
        const int polled = poll(&ready, 1, MillisecondsLeft(deadline));
        if (polled < 0 && errno == EINTR) continue;
        if (polled <= 0) return std::nullopt;
        char chunk[4096];
        const ssize_t got = read(_output, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            // The output ended; a last line without a newline still counts.
            if (_buffer.empty()) return std::nullopt;
            return std::exchange(_buffer, {});
        }
        _buffer.append(chunk, size_t(got));
    }
}

std::optional<int> ChildProcess::Wait(std::chrono::milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    while (!_exitCode) {
        int status = 0;
        const pid_t done = waitpid(_pid, &status, WNOHANG);
        if (done == _pid)
            _exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        else if (done < 0)
            _exitCode = -1;
        else if (Clock::now() >= deadline)
            return std::nullopt;
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return _exitCode;
}

// Asked first, so an X server removes its lock file; forced if it does not go.
void ChildProcess::Kill() {
    if (Wait(std::chrono::milliseconds(0))) return;
    ::kill(-_pid, SIGTERM);
    ::kill(_pid, SIGTERM);
    if (Wait(politeEnd)) return;
    ::kill(-_pid, SIGKILL);
    ::kill(_pid, SIGKILL);
    Wait(politeEnd);
}

std::string ChildProcess::Output(const ProgramStart& start, std::chrono::milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    ChildProcess child(start);
    std::string output;
    while (auto line = child.ReadLine(std::chrono::milliseconds(MillisecondsLeft(deadline)))) output += *line + "\n";
    const auto exitCode = child.Wait(std::chrono::milliseconds(MillisecondsLeft(deadline)));
    std::string command = start.program;
    for (const auto& a : start.args) command += " " + a;
    if (!exitCode) throw std::runtime_error("\"" + command + "\" did not end in time");
    if (*exitCode != 0)
        throw std::runtime_error("\"" + command + "\" failed with exit code " + std::to_string(*exitCode) + ": " +
                                 output);
    return output;
}

}  // namespace WindowTests
