#pragma once

#include "platform/Component.h"
#include "platform/Screen.h"
#include "platform/Vector2.h"
#include "platform/ui/UiRect.h"

namespace Platform {

class Canvas;

// The layout rectangle of an interface element, in canvas units with y up. Its parent rectangle
// is the nearest ancestor's RectTransform, or the canvas. The object's Transform adds to it:
// the local position is an extra offset and the local scale applies about the pivot (to the
// element and everything inside it), so tweens and animators that move or scale transforms
// move and scale interface elements too. Rotation is not applied.
class RectTransform : public Component {
public:
    enum class Axis { Horizontal, Vertical };

    // A rectangle in its own layout frame, and how that frame maps to canvas units. An
    // element's children are laid out in the same frame as the element itself.
    struct Frame {
        UiRect rect;
        Vector2 scale{1, 1};
        Vector2 offset;

        Vector2 ToCanvas(Vector2 p) const { return {p.x * scale.x + offset.x, p.y * scale.y + offset.y}; }
        Vector2 FromCanvas(Vector2 p) const;
        UiRect WorldRect() const { return UiRect::FromMinMax(ToCanvas(rect.Min()), ToCanvas(rect.Max())); }
    };

    Vector2 AnchorMin{0.5f, 0.5f};
    Vector2 AnchorMax{0.5f, 0.5f};
    Vector2 Pivot{0.5f, 0.5f};
    Vector2 SizeDelta{100, 100};
    Vector2 AnchoredPosition;

    // The canvas this element belongs to, or none.
    Canvas* GetCanvas() const;
    // Width and height without any transform scale.
    Vector2 Size() const;
    // The rectangle relative to the pivot, without any transform scale.
    UiRect Rect() const;
    // Canvas units, from the canvas's lower-left corner, all scales applied.
    UiRect GetWorldRect() const;
    // Screen pixels, origin top-left, y down.
    ScreenRect GetScreenRect() const;
    Vector2 ScreenCentre() const;
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // Between this element's layout frame (where its rectangle and its children's anchored
    // positions live) and screen pixels.
    Vector2 LocalToScreen(Vector2 local) const;
    Vector2 ScreenToLocal(Vector2 screen) const;

    Frame CurrentFrame() const;
    Frame FrameIn(const Frame& parent) const;
    // The frame `object` lays its children out in: its own when it has a RectTransform or a
    // canvas, its parent's otherwise.
    static Frame FrameOf(const GameObject& object);
    static Frame FrameOf(const GameObject& object, const Frame& parent);
};

}  // namespace Platform
