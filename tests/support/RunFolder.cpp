/*
 * Makes and removes a test's folder. Both the constructor and the destructor ask GoogleTest about
 * the running test, so the object must live within a test body or fixture.
 */
#include "tests/support/RunFolder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace Testing {

namespace {
// A parameterized test is named "Test/Case": one folder, not a folder in another.
std::string TestName() {
    std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
    // "Opens/3" becomes "Opens-3".
    std::replace(name.begin(), name.end(), '/', '-');
    return name;
}
}  // namespace

RunFolder::RunFolder(const std::string& area)
    : _path(std::filesystem::temp_directory_path() /
            ("quillora-" + area + "-" + std::to_string(::getpid()) + "-" + TestName())) {
    std::filesystem::remove_all(_path);
    std::filesystem::create_directories(DataDir());
}

RunFolder::~RunFolder() {
    // The variable only has to exist; even an empty value keeps the folder.
    if (testing::Test::HasFailure() || std::getenv("QUILLORA_KEEP_SHOTS")) return;
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(_path, ignored);
}

std::filesystem::path RunFolder::Write(const std::string& name, const std::string& text) const {
    // The temporary stream is closed at the end of this statement, so the text is written out
    // before the path is returned.
    std::ofstream(_path / name) << text;
    return _path / name;
}

}  // namespace Testing
