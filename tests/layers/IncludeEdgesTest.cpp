#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/layers/IncludeEdges.h"

namespace {

namespace fs = std::filesystem;
using LayerTests::IncludeEdges;

const fs::path SourceRoot = fs::path(QUILLORA_TEST_FIXTURES).parent_path().parent_path();

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\n";
    return text;
}

TEST(IncludeEdges, EveryIncludeOfTheTreeIsAnEdgeOfTheLayersTableAndNoneMakesACycle) {
    const IncludeEdges edges = IncludeEdges::FromMarkdown(ReadAll(SourceRoot / "docs/layers.md"));
    ASSERT_TRUE(edges.Knows("platform") && edges.Knows("tests"))
        << "docs/layers.md's table of folder edges was not found";
    const auto problems = edges.Violations(SourceRoot);
    EXPECT_TRUE(problems.empty()) << Joined(problems);
}

// Only the table under its own header is read: a row of another table, a folder's name in
// backticks or not, is never taken for one of its folders.
TEST(IncludeEdges, RowsOfOtherTablesAreNotRead) {
    const IncludeEdges edges = IncludeEdges::FromMarkdown(
        "| option | meaning |\n|---|---|\n| `--data-dir DIR` | where the store lives |\n| `low` | a folder? |\n\n"
        "| folder | may include |\n|---|---|\n| `mid` | `low` |\n| `low` | |\n\n| `after` | the table ended |\n");
    EXPECT_TRUE(edges.Knows("mid") && edges.Knows("low"));
    EXPECT_FALSE(edges.Knows("--data-dir DIR"));
    EXPECT_FALSE(edges.Knows("after"));
}

// A small tree of three layers, each case breaking it once or not at all.
class SmallTree : public testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("quillora-layers-" + std::to_string(::getpid()) + "-" +
                                            testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        Write(root / "low/Low.h", "#pragma once\n");
        Write(root / "mid/Mid.h", "#include \"low/Low.h\"\n#include <vector>\n#include \"Beside.h\"\n");
        Write(root / "top/Top.cpp", "#include \"mid/Mid.h\"\n#include \"nowhere/Gone.h\"\n");
        Write(root / "notes/readme.txt", "#include \"top/Top.h\"\n");
    }
    void TearDown() override { fs::remove_all(root); }

    // The table with the rows on top of the three layers', and the low layer's row as given.
    std::vector<std::string> Check(const std::string& rowsAbove = "", const std::string& lowRow = "| `low` | |\n") {
        const std::string table = "Layers, top to bottom:\n\n" + std::string(IncludeEdges::TableHeader) +
                                  "\n|---|---|\n" + rowsAbove + "| `top` | `mid` `low` |\n| `mid` | `low` |\n" + lowRow;
        return IncludeEdges::FromMarkdown(table).Violations(root);
    }

    fs::path root;
};

TEST_F(SmallTree, IncludesDownwardOrBesideTheFileAndOtherFilesPass) { EXPECT_EQ(Check(), std::vector<std::string>{}); }

TEST_F(SmallTree, AnUpwardIncludeIsNamedWithItsFileTheEdgeAndTheCycleItCloses) {
    Write(root / "low/sub/Bad.cpp", "#include \"low/Low.h\"\n  #  include \"top/Top.h\"\n");
    EXPECT_EQ(Check(), (std::vector<std::string>{
                           "low/sub/Bad.cpp: #include \"top/Top.h\" (low may not include top)",
                           "cycle low -> top -> mid -> low: low/sub/Bad.cpp includes \"top/Top.h\"; top/Top.cpp "
                           "includes \"mid/Mid.h\"; mid/Mid.h includes \"low/Low.h\""}));
}

// A cycle is caught whether or not the table allows its edges: by the table's own order when a
// row names one above it, by the includes when a row may include anything.
TEST_F(SmallTree, ACycleFailsEvenWhereTheTableAllowsItsEdges) {
    Write(root / "low/Back.cpp", "#include \"mid/Mid.h\"\n");
    EXPECT_EQ(Check("", "| `low` | `mid` |\n"),
              (std::vector<std::string>{"low: may include mid, which stands above it in the table",
                                        "cycle low -> mid -> low: low/Back.cpp includes \"mid/Mid.h\"; mid/Mid.h "
                                        "includes \"low/Low.h\""}));
    Write(root / "checks/Check.cpp", "#include \"top/Top.h\"\n");
    Write(root / "low/Back.cpp", "#include \"checks/Check.h\"\n");
    EXPECT_EQ(Check("| `checks` | `*` |\n", "| `low` | `checks` |\n"),
              (std::vector<std::string>{"low: may include checks, which stands above it in the table",
                                        "cycle checks -> top -> mid -> low -> checks: checks/Check.cpp includes "
                                        "\"top/Top.h\"; top/Top.cpp includes \"mid/Mid.h\"; mid/Mid.h includes "
                                        "\"low/Low.h\"; low/Back.cpp includes \"checks/Check.h\""}));
}

TEST_F(SmallTree, AFolderWithSourcesButNoRowFailsAndAStarAllowsEverything) {
    Write(root / "checks/Check.cpp", "#include \"top/Top.h\"\n");
    EXPECT_EQ(Check(),
              (std::vector<std::string>{"checks/: a folder with sources but no row in the table",
                                        "checks/Check.cpp: #include \"top/Top.h\" (checks may not include top)"}));
    EXPECT_EQ(Check("| `checks` | `*` |\n"), std::vector<std::string>{});
}

// A subfolder with a row of its own is a folder of its own: the low layer may use the top's
// helpers while the rest of the top includes the low layer, as long as the helpers keep below.
TEST_F(SmallTree, ASubfolderWithARowIsAFolderOfItsOwn) {
    Write(root / "top/help/Help.h", "#pragma once\n");
    Write(root / "low/Uses.cpp", "#include \"top/help/Help.h\"\n");
    const std::string helpersBelow = "| `low` | `top/help` |\n| `top/help` | |\n";
    EXPECT_EQ(Check("", helpersBelow), std::vector<std::string>{});
    Write(root / "top/help/Help.h", "#include \"mid/Mid.h\"\n");
    EXPECT_EQ(Check("", "| `low` | `top/help` |\n| `top/help` | `mid` |\n"),
              (std::vector<std::string>{"top/help: may include mid, which stands above it in the table",
                                        "cycle low -> top/help -> mid -> low: low/Uses.cpp includes "
                                        "\"top/help/Help.h\"; top/help/Help.h includes \"mid/Mid.h\"; mid/Mid.h "
                                        "includes \"low/Low.h\""}));
}

}  // namespace
