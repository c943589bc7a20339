#pragma once

#include "platform/ui/PointerEventData.h"

namespace Platform {

// Implemented by components that react to the pointer (buttons, sliders, scroll views, game
// handlers). The event system walks up from the raycast target under the pointer and gives
// each event to the nearest handler that handles that kind of event.
class PointerHandler {
public:
    enum class Event { Enter, Exit, Down, Up, Click, InitializePotentialDrag, BeginDrag, Drag, EndDrag, Scroll };

    virtual ~PointerHandler() = default;
    virtual bool Handles(Event event) const = 0;
    // False: a drag starts with the first movement instead of after the drag threshold.
    virtual bool UsesDragThreshold() const { return true; }

    virtual void OnPointerEnter(const PointerEventData&) {}
    virtual void OnPointerExit(const PointerEventData&) {}
    virtual void OnPointerDown(const PointerEventData&) {}
    virtual void OnPointerUp(const PointerEventData&) {}
    virtual void OnPointerClick(const PointerEventData&) {}
    virtual void OnInitializePotentialDrag(const PointerEventData&) {}
    virtual void OnBeginDrag(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData&) {}
    virtual void OnEndDrag(const PointerEventData&) {}
    virtual void OnScroll(const PointerEventData&) {}
};

}  // namespace Platform
