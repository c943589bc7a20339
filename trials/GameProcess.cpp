/*
 * Starts a child program with its output on a pipe and follows that pipe and an inotify watch on
 * the data folder in one poll loop. Output lines tell which phase the child has reached; once the
 * marker of the kill point comes out, SIGKILL follows after a delay, or after a number of store
 * writes and then the delay. The pipe is drained before the child is reaped, and only then are the
 * exit code and the error file read.
 */
#include "trials/GameProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "trials/SessionScript.h"
#include "trials/StoreSnapshot.h"

extern char** environ;

namespace Trials {

namespace {

using Clock = std::chrono::steady_clock;

// Sleeping is too coarse for the shortest delays: those spin.
void Delay(std::int64_t microseconds) {
    const auto until = Clock::now() + std::chrono::microseconds(microseconds);
    // Sleeping stops 500 us early because a sleep may overrun; the loop below spins through the
    // rest. A delay of 2000 us or less spins from the start.
    if (microseconds > 2000) std::this_thread::sleep_until(until - std::chrono::microseconds(500));
    while (Clock::now() < until) {
    }
}

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what + ": " + std::strerror(errno)); }

// Owns one descriptor and closes it at the end of the scope. Copying is deleted because two owners
// would close the same number twice.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : _fd(fd) {}
    ~FileDescriptor() { ::close(_fd); }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int Get() const { return _fd; }

private:
    int _fd;
};

// The game's output, split into lines.
class OutputLines {
public:
    // False at the end of the output.
    bool Read(int fd) {
        std::array<char, 4096> buffer;
        const ssize_t count = ::read(fd, buffer.data(), buffer.size());
        // An interrupted read is not the end of the output, so it counts as still open and the
        // caller reads again.
        if (count < 0) return errno == EINTR || errno == EAGAIN;
        _pending.append(buffer.data(), static_cast<std::size_t>(count));
        return count > 0;
    }
    std::vector<std::string> Take() {
        std::vector<std::string> lines;
        // A read can end in the middle of a line: "phase me" stays in _pending until "nu" and its
        // newline arrive, so a marker is not matched on half its name.
        for (std::size_t end; (end = _pending.find('\n')) != std::string::npos; _pending.erase(0, end + 1))
            lines.push_back(_pending.substr(0, end));
        return lines;
    }

private:
    std::string _pending;
};

// Counts changes to the store's files (the database and its journal).
int StoreWrites(int inotify) {
    alignas(inotify_event) std::array<char, 4096> buffer;
    // The descriptor is non-blocking: with nothing to read the count is -1, the loop is not
    // entered and the result is 0.
    const ssize_t count = ::read(inotify, buffer.data(), buffer.size());
    int writes = 0;
    for (ssize_t at = 0; at < count;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer.data() + at);
        if (event->len > 0 && std::string_view(event->name).starts_with(StoreSnapshot::FileName)) ++writes;
        // Events vary in length: the fixed header is followed by `len` bytes of padded name, so
        // both are skipped to reach the next one.
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
    }
    return writes;
}

// Follows the shell's convention, so an exit status and a signal share one number: SIGKILL (9)
// gives 137.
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

pid_t Spawn(const std::filesystem::path& program, const std::vector<std::string>& arguments,
            const std::filesystem::path& errorFile, int outputFd) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, outputFd, 1);
    posix_spawn_file_actions_addopen(&actions, 2, errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<std::string> argv = {program.string()};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<char*> pointers;
    // The pointers lead into the strings of `argv`, so they are taken only once it is complete;
    // growing it later could move the strings.
    for (auto& argument : argv) pointers.push_back(argument.data());
    pointers.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = ::posix_spawn(&pid, program.c_str(), &actions, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns its error number instead of setting errno, which is why Fail is not used
    // here.
    if (spawned != 0) throw std::runtime_error("cannot start " + program.string() + ": " + std::strerror(spawned));
    return pid;
}

}  // namespace

GameProcess::GameProcess(std::filesystem::path program, std::vector<std::string> arguments,
                         std::filesystem::path errorFile, std::filesystem::path dataDir)
    : _program(std::move(program)),
      _arguments(std::move(arguments)),
      _errorFile(std::move(errorFile)),
      _dataDir(std::move(dataDir)) {}

GameRun GameProcess::Run(const std::optional<KillPoint>& kill, std::chrono::seconds timeout) const {
    std::filesystem::create_directories(_dataDir);
    // The watch is in place before the child starts, so its first writes are not missed.
    const FileDescriptor inotify(::inotify_init1(IN_CLOEXEC | IN_NONBLOCK));
    if (inotify.Get() < 0 || ::inotify_add_watch(inotify.Get(), _dataDir.c_str(), IN_MODIFY) < 0) Fail("inotify");
    int pipeEnds[2];
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0) Fail("pipe");
    const FileDescriptor output(pipeEnds[0]);
    pid_t pid = 0;
    {
        // The parent's copy of the write end closes with this block. If it stayed open, the pipe
        // would not report its end when the child exits and the final drain would block.
        const FileDescriptor writeEnd(pipeEnds[1]);
        pid = Spawn(_program, _arguments, _errorFile, writeEnd.Get());
    }

    GameRun run;
    OutputLines lines;
    const auto deadline = Clock::now() + timeout;
    int markersSeen = 0;
    std::optional<int> writesLeft;  // counting down once the marker came out
    auto killNow = [&] {
        Delay(kill->delayMicroseconds);
        run.killed = ::kill(pid, SIGKILL) == 0;
    };
    for (bool open = true; open && !run.killed;) {
        if (Clock::now() >= deadline) {
            run.timedOut = ::kill(pid, SIGKILL) == 0;
            break;
        }
        std::array<pollfd, 2> ready = {pollfd{output.Get(), POLLIN, 0}, pollfd{inotify.Get(), POLLIN, 0}};
        // Waits at most 100 ms, so the deadline is still checked while the game is silent.
        if (::poll(ready.data(), ready.size(), 100) < 0 && errno != EINTR) Fail("poll");
        if (ready[1].revents & POLLIN) {
            const int writes = StoreWrites(inotify.Get());
            // One read can bring several writes, so the count may pass zero: with 3 left, two
            // batches of 2 leave 1, then -1, and the kill goes out.
            if (writesLeft && (*writesLeft -= writes) <= 0) killNow();
        }
        // A closed pipe with nothing left in it reports only POLLHUP; the read is still needed
        // then to see the end.
        if (run.killed || !(ready[0].revents & (POLLIN | POLLHUP))) continue;
        open = lines.Read(output.Get());
        for (auto& line : lines.Take()) {
            // The order of the conditions matters: markersSeen goes up only for lines of the
            // wanted phase. With occurrence 1 the first such line compares 0 and the second
            // compares 1, which is due.
            const bool due = kill && !writesLeft && !run.killed && SessionScript::PhaseOf(line) == kill->phase &&
                             markersSeen++ == kill->occurrence;
            run.lines.push_back(std::move(line));
            if (!due) continue;
            if (kill->writes > 0)
                writesLeft = kill->writes;
            else
                killNow();
        }
    }
    // Whatever the game wrote before it died is still in the pipe.
    while (lines.Read(output.Get())) {
    }
    for (auto& line : lines.Take()) run.lines.push_back(std::move(line));
    int status = 0;
    // A wait broken off by a signal is repeated; otherwise `status` would stay 0 and read as a
    // normal exit.
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    run.exitCode = ExitCode(status);
    // A game that had already quit when the kill went out was not killed.
    if (run.killed && run.exitCode != 128 + SIGKILL) run.killed = false;
    run.errors = ReadFile(_errorFile);
    return run;
}

}  // namespace Trials
