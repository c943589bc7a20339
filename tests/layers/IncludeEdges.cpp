#include "tests/layers/IncludeEdges.h"

#include <algorithm>
#include <deque>
#include <fstream>
#include <regex>
#include <sstream>

namespace LayerTests {

namespace {

namespace fs = std::filesystem;

bool IsSource(const fs::path& file) {
    static const std::set<std::string> extensions{".h", ".hpp", ".c", ".cpp", ".mm"};
    return extensions.count(file.extension().string()) > 0;
}

std::vector<std::string> QuotedIncludes(const fs::path& file) {
    static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<std::string> found;
    std::ifstream in(file);
    std::string line;
    std::smatch match;
    while (std::getline(in, line))
        if (std::regex_search(line, match, include)) found.push_back(match[1]);
    return found;
}

// The sources of a top-level folder, in a fixed order so messages come out the same each run.
std::vector<fs::path> SourcesOf(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && IsSource(entry.path())) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<fs::path> TopLevelFolders(const fs::path& root) {
    std::vector<fs::path> folders;
    for (const auto& entry : fs::directory_iterator(root)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_directory() && name[0] != '.' && name.rfind("build", 0) != 0) folders.push_back(entry.path());
    }
    std::sort(folders.begin(), folders.end());
    return folders;
}

// The rows of the one table under its header line; any other table of the text is not read.
std::vector<std::string> TableLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line) && line != IncludeEdges::TableHeader) {
    }
    while (std::getline(in, line) && !line.empty() && line[0] == '|') lines.push_back(line);
    return lines;
}

}  // namespace

IncludeEdges IncludeEdges::FromMarkdown(const std::string& text) {
    static const std::regex row(R"(^\|\s*`([^`]+)`\s*\|([^|]*)\|\s*$)");
    static const std::regex name("`([^`]+)`");
    IncludeEdges edges;
    std::smatch match;
    for (const std::string& line : TableLines(text)) {
        if (!std::regex_match(line, match, row)) continue;
        edges._rows.push_back(match[1]);
        std::set<std::string>& allowed = edges._allowed[match[1]];
        const std::string targets = match[2];
        for (std::sregex_iterator it(targets.begin(), targets.end(), name), end; it != end; ++it)
            allowed.insert((*it)[1]);
    }
    return edges;
}

bool IncludeEdges::Allows(const std::string& from, const std::string& to) const {
    const auto found = _allowed.find(from);
    return from == to || (found != _allowed.end() && (found->second.count("*") || found->second.count(to)));
}

std::string IncludeEdges::FolderOf(const std::string& path) const {
    std::string best = path.substr(0, path.find('/'));
    for (const std::string& row : _rows)
        if (row.size() > best.size() && path.rfind(row + "/", 0) == 0) best = row;
    return best;
}

// The table reads top to bottom: a row names only rows below its own, so it can hold no cycle.
std::vector<std::string> IncludeEdges::RowsAboveTheirTargets() const {
    std::vector<std::string> problems;
    for (auto row = _rows.begin(); row != _rows.end(); ++row)
        for (const std::string& target : _allowed.at(*row)) {
            const auto at = std::find(_rows.begin(), _rows.end(), target);
            if (at != _rows.end() && at <= row)
                problems.push_back(*row + ": may include " + target + ", which stands above it in the table");
        }
    return problems;
}

std::vector<IncludeEdges::Edge> IncludeEdges::IncludesBetweenFolders(const fs::path& root,
                                                                     std::vector<std::string>& problems) const {
    std::vector<Edge> edges;
    for (const fs::path& folder : TopLevelFolders(root)) {
        const std::vector<fs::path> sources = SourcesOf(folder);
        const std::string top = folder.filename().string();
        if (!sources.empty() && !Knows(top))
            problems.push_back(top + "/: a folder with sources but no row in the table");
        for (const fs::path& file : sources) {
            const std::string path = fs::relative(file, root).generic_string();
            const std::string from = FolderOf(path);
            for (const std::string& include : QuotedIncludes(file)) {
                const auto slash = include.find('/');
                if (slash == std::string::npos || !fs::is_directory(root / include.substr(0, slash)))
                    continue;  // beside the file itself, or a library's own
                const std::string to = FolderOf(include);
                if (to == from) continue;
                edges.push_back({from, to, path, include});
                if (!Allows(from, to))
                    problems.push_back(path + ": #include \"" + include + "\" (" + from + " may not include " + to +
                                       ")");
            }
        }
    }
    return edges;
}

// Each cycle once, from its first folder in name order, as the shortest way back to it, each
// step with the first include that makes it.
std::vector<std::string> IncludeEdges::Cycles(const std::vector<Edge>& edges) {
    std::map<std::string, std::map<std::string, const Edge*>> next;
    for (const Edge& edge : edges) next[edge.from].emplace(edge.to, &edge);
    std::set<std::vector<std::string>> seen;
    std::vector<std::string> found;
    for (const auto& [start, _] : next) {
        std::map<std::string, std::string> cameFrom;
        std::deque<std::string> queue{start};
        while (!queue.empty() && !cameFrom.count(start)) {
            const std::string at = queue.front();
            queue.pop_front();
            for (const auto& [to, edge] : next[at])
                if (!cameFrom.count(to)) {
                    cameFrom[to] = at;
                    queue.push_back(to);
                }
        }
        if (!cameFrom.count(start)) continue;
        std::vector<std::string> loop{start};
        for (std::string at = cameFrom[start]; at != start; at = cameFrom[at]) loop.push_back(at);
        std::reverse(loop.begin() + 1, loop.end());
        std::rotate(loop.begin(), std::min_element(loop.begin(), loop.end()), loop.end());
        if (!seen.insert(loop).second) continue;
        std::string line = "cycle ";
        for (const std::string& folder : loop) line += folder + " -> ";
        line += loop.front() + ":";
        for (std::size_t i = 0; i < loop.size(); ++i) {
            const Edge& step = *next[loop[i]][loop[(i + 1) % loop.size()]];
            line += " " + step.file + " includes \"" + step.include + "\"" + (i + 1 < loop.size() ? ";" : "");
        }
        found.push_back(line);
    }
    return found;
}

std::vector<std::string> IncludeEdges::Violations(const fs::path& root) const {
    std::vector<std::string> problems = RowsAboveTheirTargets();
    const std::vector<Edge> edges = IncludesBetweenFolders(root, problems);
    for (std::string& cycle : Cycles(edges)) problems.push_back(std::move(cycle));
    return problems;
}

}  // namespace LayerTests
