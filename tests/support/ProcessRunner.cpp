/*
 * Forks and executes a program with its output sent to two files, waits for it to end, then reads
 * the files back and deletes their folder. Files, unlike pipes, can't fill up and block the child
 * while the parent waits. The folder is named after the calling process alone, so runs within one
 * process must follow one another.
 */
#include "tests/support/ProcessRunner.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace Testing {

namespace {
std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}
}  // namespace

ProcessResult ProcessRunner::Run(const std::string& program, const std::vector<std::string>& args) {
    const auto dir = std::filesystem::temp_directory_path() / ("quillora-run-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const auto outFile = dir / "out", errFile = dir / "err";
    const pid_t child = fork();
    if (child == 0) {
        const int out = open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(out, STDOUT_FILENO);
        dup2(err, STDERR_FILENO);
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        // execv doesn't search PATH, so `program` must be a path; a failed start shows as exit
        // code 127.
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ProcessResult result;
    // A child killed by signal 11 gives 128 + 11 = 139.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    result.out = ReadAll(outFile);
    result.err = ReadAll(errFile);
    std::filesystem::remove_all(dir);
    return result;
}

}  // namespace Testing
