#pragma once

#include <vector>

#include "platform/render/RenderPass.h"

namespace Platform {

class GameObject;

// The drawing components of one frame, gathered in hierarchy order and drawn in pass order.
class RenderQueue {
public:
    void Clear();
    // Active objects of the subtree and their enabled drawing components.
    void Collect(const GameObject& root);
    // Largest depth first; equal depths keep hierarchy order.
    void DrawWorld(const RenderContext& context);
    // Smallest order first; equal orders keep hierarchy order.
    void DrawOverlays(const RenderContext& context);

private:
    struct WorldEntry {
        float depth;
        WorldRenderer* renderer;
    };
    std::vector<WorldEntry> _world;
    std::vector<OverlayRenderer*> _overlays;
};

}  // namespace Platform
