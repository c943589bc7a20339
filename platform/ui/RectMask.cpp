#include "platform/ui/RectMask.h"

#include "platform/ui/RectTransform.h"

namespace Platform {

bool RectMask::Masks(const GameObject& object) {
    const RectMask* mask = object.GetComponent<RectMask>();
    return mask && mask->Enabled();
}

std::optional<UiRect> RectMask::ClipOf(const GameObject& object) {
    std::optional<UiRect> clip;
    for (const GameObject* o = object.Parent(); o; o = o->Parent()) {
        if (!Masks(*o)) continue;
        const UiRect rect = RectTransform::FrameOf(*o).WorldRect();
        clip = clip ? UiRect::Intersection(*clip, rect) : rect;
    }
    return clip;
}

}  // namespace Platform
