#pragma once

#include "platform/AlphaTarget.h"
#include "platform/Component.h"

namespace Platform {

// Fades, locks or lets clicks pass through a whole subtree of an interface at once.
class CanvasGroup : public Component, public AlphaTarget {
public:
    // False: the selectables inside show as disabled and ignore the pointer.
    bool Interactable = true;
    // False: nothing inside is hit by the pointer, so what lies behind it is.
    bool BlocksRaycasts = true;

    float Alpha() const override { return _alpha; }
    void SetAlpha(float alpha) override;

    // The groups on this very object (usually one at most).
    static float OwnAlpha(const GameObject& object);
    static bool OwnBlocksRaycasts(const GameObject& object);
    // The groups on this object and all its ancestors.
    static float AlphaOf(const GameObject& object);
    static bool AllowsInteraction(const GameObject& object);

private:
    float _alpha = 1;
};

}  // namespace Platform
