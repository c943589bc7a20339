#pragma once

#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace Platform {

// A value between MinValue and MaxValue picked by pressing or dragging along a horizontal
// track (left is MinValue). The fill stretches from the track's left edge to the value and the
// handle sits at the value; the track is the handle's parent (or the fill's).
class Slider : public Selectable {
public:
    float MinValue = 0;
    float MaxValue = 1;
    bool WholeNumbers = true;
    Ref<RectTransform> FillRect;
    Ref<RectTransform> HandleRect;
    UiEvent<float> OnValueChanged;

    Slider() = default;
    Slider(const Slider& other);

    float Value() const { return Constrain(_value); }
    void SetValue(float value) { Set(value, true); }
    // For code that shows a stored value: no listener hears it.
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float NormalizedValue() const;
    void SetNormalizedValue(float normalized);

    bool Handles(Event event) const override;
    bool UsesDragThreshold() const override { return false; }
    void OnPointerDown(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    float Constrain(float value) const;
    void Set(float value, bool notify);
    void UpdateVisuals();
    RectTransform* Track() const;
    float TrackPosition(Vector2 screenPoint) const;
    void FollowPointer(Vector2 screenPoint);

    float _value = 0;
    float _grabOffset = 0;  // where on the handle it was grabbed, so it does not jump
    SubtreeLink _fillLink;
    SubtreeLink _handleLink;
};

}  // namespace Platform
