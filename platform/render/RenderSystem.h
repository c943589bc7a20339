#pragma once

#include <optional>

#include "platform/render/Affine2.h"
#include "platform/render/RenderQueue.h"

namespace Platform {

class Camera;
class Runtime;

// Draws the loaded scenes: the world through the main camera, then the overlays. It walks them
// in the runtime's look stage, so a frame that would look like the last is skipped, and a frame
// to be drawn shows what that walk saw.
class RenderSystem {
public:
    // Hooks the drawing into the runtime's look and render stages; once per runtime.
    static void Install(Runtime& runtime);
    // Output pixels per screen pixel (2 on a double-density screen or a window twice the game's
    // size): pictures made at their screen size times this draw sharp. 1 without a window.
    static float PixelScale();
    // The world to the output pixels as the main camera draws it, but for the letterbox's offset
    // (whole pixels); none without a window or a camera.
    static std::optional<Affine2> WorldToOutput();

private:
    explicit RenderSystem(Runtime& runtime) : _runtime(runtime) {}
    void DrawScenes();

    Runtime& _runtime;
    RenderQueue _queue;
};

}  // namespace Platform
