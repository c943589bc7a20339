#include "platform/ui/Button.h"

namespace Platform {

void Button::OnPointerClick(const PointerEventData&) { Click(); }

void Button::Click() {
    if (IsActiveAndEnabled() && IsInteractable()) OnClick.Invoke();
}

}  // namespace Platform
