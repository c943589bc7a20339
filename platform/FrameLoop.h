#pragma once

#include <optional>

namespace Platform {

class Runtime;

// Who calls the runtime's frames: on the desktop a loop of the program's own, paced to the
// target frame rate; in a browser the page's animation frames.
class FrameLoop {
public:
    // Frames until Quit (or `frameLimit` frames). In a browser it never returns: the page
    // goes on calling frames, and after the last one the Suspend stage writes what must stay.
    static void Run(Runtime& runtime, std::optional<long> frameLimit);
};

}  // namespace Platform
