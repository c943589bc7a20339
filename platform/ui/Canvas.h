#pragma once

#include <optional>
#include <vector>

#include "platform/Component.h"
#include "platform/Screen.h"
#include "platform/render/RenderPass.h"
#include "platform/ui/RectTransform.h"

namespace Platform {

// The root of an interface: lays out its subtree in canvas units over the whole screen and
// draws it over the world, in hierarchy order (later siblings on top). A canvas inside another
// canvas's subtree is drawn by itself, at its own sort order.
class Canvas : public Component, public OverlayRenderer {
public:
    // ScaleWithShorterSide puts the reference's shorter side across the screen's shorter side,
    // whichever way the screen is turned.
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize, ScaleWithShorterSide };

    ScaleMode UiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 ReferenceResolution{1080, 1920};
    // 0 follows the screen width, 1 its height, in between a blend of both.
    float MatchWidthOrHeight = 0;
    // Pixels per canvas unit with ConstantPixelSize.
    float ConstantScaleFactor = 1;

    ~Canvas() override;

    int SortOrder() const override { return _sortOrder; }
    void SetSortOrder(int order) { _sortOrder = order; }
    void DrawOverlay(const RenderContext& context) override;

    // Screen pixels per canvas unit.
    float ScaleFactor() const;
    // The canvas in canvas units.
    Vector2 Size() const;
    RectTransform::Frame RootFrame() const;
    Vector2 CanvasToScreen(Vector2 canvasPoint) const;
    Vector2 ScreenToCanvas(Vector2 screenPoint) const;
    ScreenRect CanvasToScreen(const UiRect& rect) const;

    // The object of the top-most raycast target under a screen point, or none.
    GameObject* Raycast(Vector2 screenPoint) const;

    // The canvas `object` belongs to (its own or the nearest ancestor's), or none.
    static Canvas* Of(const GameObject& object);
    // Active and enabled canvases, lowest sort order first (drawing order).
    static std::vector<Canvas*> ActiveCanvases();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct DrawState;
    void DrawObject(const GameObject& object, const RectTransform::Frame& parent, const DrawState& state) const;
    GameObject* HitIn(const GameObject& object, const RectTransform::Frame& parent, Vector2 canvasPoint) const;
    bool DrawnByAnother(const GameObject& object) const;
    void Unregister();

    int _sortOrder = 0;
    static inline std::vector<Canvas*> _active;
};

}  // namespace Platform
