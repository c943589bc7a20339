#pragma once

#include <optional>

#include "platform/Color.h"
#include "platform/render/RenderQueue.h"

namespace Platform {

class Camera;
class Runtime;

// Draws the loaded scenes every frame: the world through the main camera, then the overlays.
class RenderSystem {
public:
    // Hooks the drawing into the runtime's render stage; once per runtime.
    static void Install(Runtime& runtime);
    // Output pixels per screen pixel (2 on a double-density screen or a window twice the game's
    // size): pictures made at their screen size times this draw sharp. 1 without a window.
    static float PixelScale();

private:
    explicit RenderSystem(Runtime& runtime) : _runtime(runtime) {}
    void RenderFrame();
    void ApplyBackground(const Camera& camera);

    Runtime& _runtime;
    RenderQueue _queue;
    std::optional<Color> _background;  // what the runtime was last told to clear with
};

}  // namespace Platform
