#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace LayerTests {

// The folder edges a tree allows, read from the Markdown table whose header row is
// "| folder | may include |" and whose rows are "| `folder` | `a` `b` |" (`*`: any folder),
// the upper layers first; and the includes of a tree that break them. A row may name a
// subfolder ("tests/support"): its files and the includes that reach into it are its own.
class IncludeEdges {
public:
    static constexpr const char* TableHeader = "| folder | may include |";

    static IncludeEdges FromMarkdown(const std::string& text);

    // One line per break, in a fixed order: a row that may include a row above its own, an
    // include the table does not allow ("file: #include "x/y.h"" and why), and every cycle
    // among the folders that the includes make.
    std::vector<std::string> Violations(const std::filesystem::path& root) const;
    bool Knows(const std::string& folder) const { return _allowed.count(folder) > 0; }

private:
    struct Edge {
        std::string from, to, file, include;
    };

    bool Allows(const std::string& from, const std::string& to) const;
    // The row that holds PATH (relative, with forward slashes): the longest row naming one of
    // its folders, else its top-level folder.
    std::string FolderOf(const std::string& path) const;
    std::vector<std::string> RowsAboveTheirTargets() const;
    std::vector<Edge> IncludesBetweenFolders(const std::filesystem::path& root,
                                             std::vector<std::string>& problems) const;
    static std::vector<std::string> Cycles(const std::vector<Edge>& edges);

    std::map<std::string, std::set<std::string>> _allowed;
    std::vector<std::string> _rows;  // top to bottom
};

}  // namespace LayerTests
