#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/ProcessRunner.h"

namespace DesktopTest {

namespace fs = std::filesystem;

// A fresh folder of its own for each test, removed afterwards.
class Folder : public testing::Test {
protected:
    void SetUp() override {
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        dir = fs::temp_directory_path() / ("quillora-desktop-" + std::to_string(getpid()) + "-" + test->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    fs::path Write(const fs::path& file, const std::string& text) {
        fs::create_directories(file.parent_path());
        std::ofstream(file) << text;
        return file;
    }

    fs::path dir;
};

inline std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A program found on PATH, or empty.
inline fs::path FindProgram(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::stringstream folders(path ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');)
        if (!folder.empty() && fs::exists(fs::path(folder) / name)) return fs::path(folder) / name;
    return {};
}

inline std::string Quoted(const std::string& word) {
    std::string quoted = "'";
    for (const char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// Runs a program with `workingDir` as its working directory.
inline Testing::ProcessResult RunIn(const fs::path& workingDir, const fs::path& program,
                                    const std::vector<std::string>& args) {
    std::string command = "cd " + Quoted(workingDir.string()) + " && exec " + Quoted(program.string());
    for (const auto& arg : args) command += " " + Quoted(arg);
    return Testing::ProcessRunner::Run("/bin/sh", {"-c", command});
}

// Width and height from a PNG's header; zeros when the file is no PNG.
inline std::pair<std::uint32_t, std::uint32_t> PngSize(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char header[24] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (!std::equal(signature, signature + 8, header)) return {0, 0};
    const auto be = [&](int at) {
        return std::uint32_t(header[at]) << 24 | std::uint32_t(header[at + 1]) << 16 |
               std::uint32_t(header[at + 2]) << 8 | header[at + 3];
    };
    return {be(16), be(20)};
}

}  // namespace DesktopTest
