#include "tests/window/XdoTool.h"

#include <sstream>
#include <stdexcept>
#include <thread>

#include "tests/window/ChildProcess.h"

namespace WindowTests {

namespace {
// Generous: xdotool starts slowly on a loaded machine, and a search waits for the window.
constexpr auto commandTime = std::chrono::seconds(30);
}  // namespace

std::string XdoTool::Run(const std::vector<std::string>& args) const {
    return ChildProcess::Output({"xdotool", args, {{"DISPLAY", _display}}, {}}, commandTime);
}

std::string XdoTool::FindWindow(pid_t pid) const {
    std::istringstream found(Run({"search", "--sync", "--onlyvisible", "--pid", std::to_string(pid)}));
    std::string window;
    if (!(found >> window)) throw std::runtime_error("no window of process " + std::to_string(pid));
    return window;
}

WindowRect XdoTool::Geometry(const std::string& window) const {
    std::istringstream shell(Run({"getwindowgeometry", "--shell", window}));
    WindowRect rect;
    for (std::string line; std::getline(shell, line);) {
        const auto equals = line.find('=');
        if (equals == std::string::npos) continue;
        const std::string name = line.substr(0, equals);
        const int value = std::stoi(line.substr(equals + 1));
        if (name == "X")
            rect.x = value;
        else if (name == "Y")
            rect.y = value;
        else if (name == "WIDTH")
            rect.width = value;
        else if (name == "HEIGHT")
            rect.height = value;
    }
    return rect;
}

void XdoTool::Tap(const std::string& window, int x, int y) const {
    Run({"mousemove", "--window", window, std::to_string(x), std::to_string(y), "mousedown", "1", "sleep", "0.1",
         "mouseup", "1"});
}

void XdoTool::Click(const std::string& window, int x, int y) const {
    Run({"mousemove", "--window", window, std::to_string(x), std::to_string(y), "click", "1"});
}

// xdotool's own --sync can wait forever with no window manager; the geometry tells instead.
void XdoTool::Move(const std::string& window, int x, int y) const {
    Run({"windowmove", window, std::to_string(x), std::to_string(y)});
    const auto deadline = std::chrono::steady_clock::now() + commandTime;
    for (WindowRect rect = Geometry(window); rect.x != x || rect.y != y; rect = Geometry(window)) {
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("the window did not move");
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

}  // namespace WindowTests
