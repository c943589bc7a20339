#pragma once

#include <optional>

#include "platform/Component.h"
#include "platform/ui/UiRect.h"

namespace Platform {

// Clips everything below its object to its rectangle, in drawing and in pointer hits (the
// viewport of a scroll view).
class RectMask : public Component {
public:
    // Whether `object` clips its children.
    static bool Masks(const GameObject& object);
    // The part of the canvas that the masks above `object` leave visible, in canvas units;
    // none when nothing clips it.
    static std::optional<UiRect> ClipOf(const GameObject& object);
};

}  // namespace Platform
