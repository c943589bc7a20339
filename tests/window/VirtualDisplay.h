#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/Bitmap.h"

namespace WindowTests {

class ChildProcess;

// An X server of the test's own (Xvfb) on a display number it picks itself, so tests need no
// display and do not collide with other X servers on the machine. Its screen lies in a file
// the test reads back as the X server sees it.
class VirtualDisplay {
public:
    // `folder` holds the server's screen file; it must exist.
    VirtualDisplay(int width, int height, const std::filesystem::path& folder);
    ~VirtualDisplay();

    // The value for DISPLAY, as ":N".
    const std::string& Name() const { return _name; }
    int Width() const { return _width; }
    int Height() const { return _height; }
    // The whole screen as the X server holds it now.
    Platform::Bitmap Capture() const;

private:
    std::unique_ptr<ChildProcess> _server;
    std::string _name;
    int _width;
    int _height;
    std::filesystem::path _screenFile;
};

}  // namespace WindowTests
