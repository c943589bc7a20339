#include "platform/ui/CanvasGroup.h"

#include <algorithm>

namespace Platform {

namespace {
template <class F>
void ForEachGroup(const GameObject& object, F&& visit) {
    for (const auto& component : object.Components()) {
        const auto* group = dynamic_cast<const CanvasGroup*>(component.get());
        if (group && group->Enabled()) visit(*group);
    }
}
}  // namespace

void CanvasGroup::SetAlpha(float alpha) { _alpha = std::clamp(alpha, 0.0f, 1.0f); }

float CanvasGroup::OwnAlpha(const GameObject& object) {
    float alpha = 1;
    ForEachGroup(object, [&](const CanvasGroup& group) { alpha *= group.Alpha(); });
    return alpha;
}

bool CanvasGroup::OwnBlocksRaycasts(const GameObject& object) {
    bool blocks = true;
    ForEachGroup(object, [&](const CanvasGroup& group) { blocks = blocks && group.BlocksRaycasts; });
    return blocks;
}

float CanvasGroup::AlphaOf(const GameObject& object) {
    float alpha = 1;
    for (const GameObject* o = &object; o; o = o->Parent()) alpha *= OwnAlpha(*o);
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    bool allowed = true;
    for (const GameObject* o = &object; o; o = o->Parent())
        ForEachGroup(*o, [&](const CanvasGroup& group) { allowed = allowed && group.Interactable; });
    return allowed;
}

}  // namespace Platform
