#include "platform/ui/Canvas.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/render/Painter.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectMask.h"

namespace Platform {

namespace {
SDL_Rect ToPixels(const ScreenRect& rect) {
    const int left = int(std::lround(rect.x));
    const int top = int(std::lround(rect.y));
    const int right = int(std::lround(rect.x + rect.width));
    const int bottom = int(std::lround(rect.y + rect.height));
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

SDL_Rect Clip(const std::optional<SDL_Rect>& outer, const SDL_Rect& inner) {
    if (!outer) return inner;
    SDL_Rect both{};
    if (!SDL_IntersectRect(&*outer, &inner, &both)) return {inner.x, inner.y, 0, 0};
    return both;
}
}  // namespace

struct Canvas::DrawState {
    SDL_Renderer* renderer;
    float alpha;
    std::optional<SDL_Rect> clip;
};

Canvas::~Canvas() { Unregister(); }

void Canvas::OnEnable() {
    if (std::find(_active.begin(), _active.end(), this) == _active.end()) _active.push_back(this);
}

void Canvas::OnDisable() { Unregister(); }

void Canvas::Unregister() { std::erase(_active, this); }

std::vector<Canvas*> Canvas::ActiveCanvases() {
    std::vector<Canvas*> canvases;
    for (Canvas* canvas : _active)
        if (canvas->IsActiveAndEnabled()) canvases.push_back(canvas);
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->SortOrder() < b->SortOrder(); });
    return canvases;
}

Canvas* Canvas::Of(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->Parent())
        if (Canvas* canvas = o->GetComponent<Canvas>()) return canvas;
    return nullptr;
}

float Canvas::ScaleFactor() const {
    if (UiScaleMode == ScaleMode::ConstantPixelSize) return ConstantScaleFactor;
    if (ReferenceResolution.x <= 0 || ReferenceResolution.y <= 0) return 1;
    if (UiScaleMode == ScaleMode::ScaleWithShorterSide)
        return float(std::min(Screen::Width(), Screen::Height())) /
               std::min(ReferenceResolution.x, ReferenceResolution.y);
    // Blending in log space keeps halving and doubling symmetric.
    const float byWidth = std::log2(float(Screen::Width()) / ReferenceResolution.x);
    const float byHeight = std::log2(float(Screen::Height()) / ReferenceResolution.y);
    const float match = std::clamp(MatchWidthOrHeight, 0.0f, 1.0f);
    return std::exp2(byWidth + (byHeight - byWidth) * match);
}

Vector2 Canvas::Size() const {
    const float factor = ScaleFactor();
    if (factor <= 0) return {};
    return {float(Screen::Width()) / factor, float(Screen::Height()) / factor};
}

RectTransform::Frame Canvas::RootFrame() const {
    const Vector2 size = Size();
    return {{0, 0, size.x, size.y}, {1, 1}, {}};
}

Vector2 Canvas::CanvasToScreen(Vector2 canvasPoint) const {
    const float factor = ScaleFactor();
    return {canvasPoint.x * factor, float(Screen::Height()) - canvasPoint.y * factor};
}

Vector2 Canvas::ScreenToCanvas(Vector2 screenPoint) const {
    const float factor = ScaleFactor();
    if (factor <= 0) return {};
    return {screenPoint.x / factor, (float(Screen::Height()) - screenPoint.y) / factor};
}

ScreenRect Canvas::CanvasToScreen(const UiRect& rect) const {
    const Vector2 topLeft = CanvasToScreen(Vector2{rect.x, rect.Max().y});
    const float factor = ScaleFactor();
    return {topLeft.x, topLeft.y, rect.width * factor, rect.height * factor};
}

bool Canvas::DrawnByAnother(const GameObject& object) const {
    const Canvas* own = object.GetComponent<Canvas>();
    return own && own != this;
}

void Canvas::DrawOverlay(const RenderContext& context) {
    if (!context.renderer) return;
    DrawObject(GetGameObject(), RootFrame(), {context.renderer, 1, std::nullopt});
    Painter::SetClip(context.renderer, nullptr);
}

void Canvas::DrawObject(const GameObject& object, const RectTransform::Frame& parent, const DrawState& state) const {
    if (!object.ActiveSelf() || object.DestroyPending() || DrawnByAnother(object)) return;
    const RectTransform::Frame frame = RectTransform::FrameOf(object, parent);
    DrawState inner = state;
    inner.alpha *= CanvasGroup::OwnAlpha(object);
    if (inner.alpha <= 0) return;

    for (const auto& component : object.Components()) {
        auto* graphic = dynamic_cast<Graphic*>(component.get());
        if (graphic && graphic->Enabled()) graphic->Draw({state.renderer, this, frame, inner.alpha});
    }
    const bool masks = RectMask::Masks(object);
    if (masks) {
        inner.clip = Clip(state.clip, ToPixels(CanvasToScreen(frame.WorldRect())));
        if (inner.clip->w <= 0 || inner.clip->h <= 0) return;
        Painter::SetClip(state.renderer, &*inner.clip);
    }
    for (const auto& child : object.Children()) DrawObject(*child, frame, inner);
    if (masks) Painter::SetClip(state.renderer, state.clip ? &*state.clip : nullptr);
}

GameObject* Canvas::Raycast(Vector2 screenPoint) const {
    return HitIn(GetGameObject(), RootFrame(), ScreenToCanvas(screenPoint));
}

GameObject* Canvas::HitIn(const GameObject& object, const RectTransform::Frame& parent, Vector2 canvasPoint) const {
    if (!object.ActiveSelf() || object.DestroyPending() || DrawnByAnother(object)) return nullptr;
    if (!CanvasGroup::OwnBlocksRaycasts(object)) return nullptr;
    const RectTransform::Frame frame = RectTransform::FrameOf(object, parent);
    const bool inside = frame.WorldRect().Contains(canvasPoint);

    // The last drawn is on top, so children are asked before their parent, last child first.
    if (inside || !RectMask::Masks(object)) {
        const auto& children = object.Children();
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            if (GameObject* hit = HitIn(**it, frame, canvasPoint)) return hit;
    }
    if (!inside) return nullptr;
    for (const auto& component : object.Components()) {
        const auto* graphic = dynamic_cast<const Graphic*>(component.get());
        if (graphic && graphic->Enabled() && graphic->RaycastTarget) return const_cast<GameObject*>(&object);
    }
    return nullptr;
}

}  // namespace Platform
