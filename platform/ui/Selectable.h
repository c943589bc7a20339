#pragma once

#include <optional>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/ui/ColorBlock.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/SubtreeLink.h"

namespace Platform {

// An element the player can use: tints its target graphic by state (normal, highlighted while
// the pointer is over it, pressed while held on it, selected after it was pressed, disabled),
// fading between tints over the fade duration.
class Selectable : public Component, public PointerHandler {
public:
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

    // None: the graphic on this object.
    Ref<Graphic> TargetGraphic;

    Selectable() = default;
    Selectable(const Selectable& other);

    const ColorBlock& Colors() const { return _colors; }
    void SetColors(const ColorBlock& colors);
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    // Its own flag, and every canvas group above it.
    bool IsInteractable() const;
    SelectionState CurrentState() const;
    Graphic* Target() const;

    bool Handles(Event event) const override;
    void OnPointerEnter(const PointerEventData& data) override;
    void OnPointerExit(const PointerEventData& data) override;
    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Follows changes that come without an event (canvas groups, selection moving away).
    void Update() override;
    void Refresh(bool instant = false);

private:
    Color TintOf(SelectionState state) const;

    ColorBlock _colors;
    bool _interactable = true;
    bool _pointerInside = false;
    bool _pointerDown = false;
    std::optional<SelectionState> _shown;
    SubtreeLink _targetLink;
};

}  // namespace Platform
