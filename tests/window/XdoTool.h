#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

namespace WindowTests {

struct WindowRect {
    int x = 0, y = 0, width = 0, height = 0;  // on the X screen
};

// Real X input and window queries through xdotool, on one display. Pointer input goes through
// the XTEST extension, so the game sees what a mouse would send, not synthetic events.
class XdoTool {
public:
    explicit XdoTool(std::string display) : _display(std::move(display)) {}

    // The visible top-level window of a process, once it has one.
    std::string FindWindow(pid_t pid) const;
    WindowRect Geometry(const std::string& window) const;
    // A press and, a tenth of a second later, a release at a point of the window (window pixels).
    void Tap(const std::string& window, int x, int y) const;
    // A press and a release sent back to back, as a quick mouse click: usually both reach the
    // game in the same frame.
    void Click(const std::string& window, int x, int y) const;
    // Moves the window as a user dragging it would, and waits until the server has done so.
    void Move(const std::string& window, int x, int y) const;

private:
    std::string Run(const std::vector<std::string>& args) const;

    std::string _display;
};

}  // namespace WindowTests
