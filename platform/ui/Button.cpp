#include "platform/ui/Button.h"

namespace Platform {

void Button::OnPointerClick(const PointerEventData&) {
    if (IsActiveAndEnabled() && IsInteractable()) OnClick.Invoke();
}

}  // namespace Platform
