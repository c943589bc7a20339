#pragma once

#include "platform/render/Affine2.h"

struct SDL_Renderer;

namespace Platform {

class Camera;

// What a drawing component is handed for one frame.
struct RenderContext {
    SDL_Renderer* renderer = nullptr;
    const Camera* camera = nullptr;  // the main camera; none when the scene has no camera
    int screenWidth = 0;             // the game's screen in pixels
    int screenHeight = 0;
    // World units to the pixels being drawn: the main camera's view of the screen, or the
    // frame of a texture being composed.
    Affine2 worldToScreen;
};

// Components drawn in the world pass implement this: sorted by depth, the largest first, so
// a smaller z is drawn in front.
class WorldRenderer {
public:
    virtual ~WorldRenderer() = default;
    virtual float SortDepth() const = 0;
    virtual void DrawWorld(const RenderContext& context) = 0;
};

// Components drawn over the world (interface canvases) implement this: sorted by order, the
// smallest first, after the whole world pass.
class OverlayRenderer {
public:
    virtual ~OverlayRenderer() = default;
    virtual int SortOrder() const = 0;
    virtual void DrawOverlay(const RenderContext& context) = 0;
};

}  // namespace Platform
