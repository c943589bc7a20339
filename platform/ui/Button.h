#pragma once

#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace Platform {

// Clicked when the pointer is released over it after a press on it, unless the press turned
// into a drag of something else (a scroll view around it).
class Button : public Selectable {
public:
    UiEvent<> OnClick;

    bool Handles(Event event) const override { return event == Event::Click || Selectable::Handles(event); }
    void OnPointerClick(const PointerEventData& data) override;
    // What a click does (Enter on the focused button): the listeners run when it is usable.
    void Click();
};

}  // namespace Platform
