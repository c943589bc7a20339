#include "trials/GameProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "trials/SessionScript.h"

extern char** environ;

namespace Trials {

namespace {

using Clock = std::chrono::steady_clock;

// Sleeping is too coarse for the shortest delays: those spin.
void Delay(std::int64_t microseconds) {
    const auto until = Clock::now() + std::chrono::microseconds(microseconds);
    if (microseconds > 2000) std::this_thread::sleep_until(until - std::chrono::microseconds(500));
    while (Clock::now() < until) {
    }
}

class OutputReader {
public:
    explicit OutputReader(int fd) : _fd(fd) {}
    ~OutputReader() { ::close(_fd); }
    OutputReader(const OutputReader&) = delete;
    OutputReader& operator=(const OutputReader&) = delete;

    enum class Read { Data, Nothing, End };

    // Waits up to `timeout` for output.
    Read ReadSome(std::chrono::milliseconds timeout) {
        pollfd pfd{_fd, POLLIN, 0};
        const int ready = ::poll(&pfd, 1, static_cast<int>(timeout.count()));
        if (ready <= 0) return ready == 0 || errno == EINTR ? Read::Nothing : Read::End;
        char buffer[4096];
        const ssize_t count = ::read(_fd, buffer, sizeof buffer);
        if (count <= 0) return count < 0 && errno == EINTR ? Read::Nothing : Read::End;
        _pending.append(buffer, static_cast<std::size_t>(count));
        return Read::Data;
    }
    // Complete lines read so far and not yet taken.
    std::vector<std::string> TakeLines() {
        std::vector<std::string> lines;
        for (std::size_t end; (end = _pending.find('\n')) != std::string::npos; _pending.erase(0, end + 1))
            lines.push_back(_pending.substr(0, end));
        return lines;
    }

private:
    int _fd;
    std::string _pending;
};

int ExitCode(int status) {
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return -1;
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

GameProcess::GameProcess(std::filesystem::path program, std::vector<std::string> arguments,
                         std::filesystem::path errorFile)
    : _program(std::move(program)), _arguments(std::move(arguments)), _errorFile(std::move(errorFile)) {}

GameRun GameProcess::Run(const std::optional<KillPoint>& kill, std::chrono::seconds timeout) const {
    int out[2];
    if (::pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addopen(&actions, 2, _errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<std::string> argv = {_program.string()};
    argv.insert(argv.end(), _arguments.begin(), _arguments.end());
    std::vector<char*> pointers;
    for (auto& argument : argv) pointers.push_back(argument.data());
    pointers.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = ::posix_spawn(&pid, _program.c_str(), &actions, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (spawned != 0) {
        ::close(out[0]);
        throw std::runtime_error("cannot start " + _program.string() + ": " + std::strerror(spawned));
    }

    GameRun run;
    OutputReader reader(out[0]);
    const auto deadline = Clock::now() + timeout;
    int seen = 0;
    bool open = true;
    while (open && !run.killed) {
        if (Clock::now() >= deadline) {
            ::kill(pid, SIGKILL);
            run.timedOut = true;
            break;
        }
        open = reader.ReadSome(std::chrono::milliseconds(100)) != OutputReader::Read::End;
        for (auto& line : reader.TakeLines()) {
            const bool due = kill && !run.killed && SessionScript::PhaseOf(line) == kill->phase && seen++ == kill->occurrence;
            run.lines.push_back(std::move(line));
            if (due) {
                Delay(kill->delayMicroseconds);
                run.killed = ::kill(pid, SIGKILL) == 0;
            }
        }
    }
    // Whatever the game wrote before it died is still in the pipe.
    const auto drainUntil = Clock::now() + std::chrono::seconds(5);
    while (Clock::now() < drainUntil && reader.ReadSome(std::chrono::milliseconds(100)) != OutputReader::Read::End) {
    }
    for (auto& line : reader.TakeLines()) run.lines.push_back(std::move(line));
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    run.exitCode = ExitCode(status);
    // A game that had already quit when the kill went out was not killed.
    if (run.killed && run.exitCode != 128 + SIGKILL) run.killed = false;
    run.errors = ReadFile(_errorFile);
    return run;
}

}  // namespace Trials
