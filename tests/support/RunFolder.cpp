#include "tests/support/RunFolder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

namespace Testing {

RunFolder::RunFolder(const std::string& area)
    : _path(std::filesystem::temp_directory_path() /
            ("quillora-" + area + "-" + std::to_string(::getpid()) + "-" +
             testing::UnitTest::GetInstance()->current_test_info()->name())) {
    std::filesystem::remove_all(_path);
    std::filesystem::create_directories(DataDir());
}

RunFolder::~RunFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

std::filesystem::path RunFolder::Write(const std::string& name, const std::string& text) const {
    std::ofstream(_path / name) << text;
    return _path / name;
}

}  // namespace Testing
