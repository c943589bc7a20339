#include "platform/render/RenderSystem.h"

#include <memory>

#include "platform/Runtime.h"
#include "platform/render/Camera.h"
#include "platform/render/Painter.h"

namespace Platform {

void RenderSystem::Install(Runtime& runtime) {
    std::shared_ptr<RenderSystem> system(new RenderSystem(runtime));
    runtime.AddStageHandler(Runtime::Stage::Look, [system] { system->DrawScenes(); });
    // A frame to be drawn shows what its look saw, unless a picture went away in that look.
    runtime.AddStageHandler(Runtime::Stage::Render, [system] {
        if (!Painter::DrawLook()) system->DrawScenes();
    });
}

float RenderSystem::PixelScale() {
    const Window* window = Runtime::Exists() ? Runtime::Current().GetWindow() : nullptr;
    return window ? window->PixelScale() : 1.0f;
}

std::optional<Affine2> RenderSystem::WorldToOutput() {
    const Window* window = Runtime::Exists() ? Runtime::Current().GetWindow() : nullptr;
    const Camera* camera = Camera::Main();
    if (!window || !camera) return std::nullopt;
    const float scale = window->PixelScale();
    return Affine2{scale, 0, 0, scale, 0, 0} * camera->WorldToScreen(window->ScreenWidth(), window->ScreenHeight());
}

void RenderSystem::DrawScenes() {
    Window* window = _runtime.GetWindow();
    if (!window) return;
    _queue.Clear();
    for (const auto& scene : _runtime.Scenes().Loaded())
        for (const auto& root : scene->Roots()) _queue.Collect(*root);

    RenderContext context{window->Renderer(), Camera::Main(), window->ScreenWidth(), window->ScreenHeight(), {}};
    if (context.camera) {
        // The runtime clears with it before the frame is drawn.
        _runtime.SetClearColor(context.camera->BackgroundColor.WithAlpha(1));
        context.worldToScreen = context.camera->WorldToScreen(context.screenWidth, context.screenHeight);
        _queue.DrawWorld(context);
    }
    _queue.DrawOverlays(context);
}

}  // namespace Platform
