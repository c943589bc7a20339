#include "game/FinishPlacement.h"

#include "platform/GameObject.h"
#include "platform/Screen.h"
#include "platform/ui/RectTransform.h"

namespace Game::MenuBar {

void FinishPlacement::Awake() {
    if (Card) _uprightCard = PoseOf(*Card);
    if (NextButton) _uprightButton = PoseOf(*NextButton);
}

void FinishPlacement::Place() {
    if (!Card || !NextButton) return;
    if (Platform::Screen::Width() > Platform::Screen::Height()) {
        PlaceInAColumn();
        return;
    }
    SetPose(*Card, _uprightCard);
    // The button's anchors are the ones its adjuster has just cut to the safe area.
    SetPose(*NextButton,
            {NextButton->AnchorMin, NextButton->AnchorMax, _uprightButton.Pivot, _uprightButton.AnchoredPosition});
}

// Card over button, the pair centred in the height below the header, against the safe area's
// right side; the button centred under the card.
void FinishPlacement::PlaceInAColumn() {
    const Platform::GameObject* layerObject = Card->GetGameObject().Parent();
    const auto* layer = layerObject ? layerObject->GetComponent<Platform::RectTransform>() : nullptr;
    if (!layer) return;
    const float middle = (layer->GetWorldRect().height - HeaderHeight) / 2;
    const float right = -ColumnInset;
    SetPose(*Card, {{1, 0}, {1, 0}, {1, 0}, {right, middle + ColumnGap / 2}});
    // The layer's lower-right corner is the safe area's: the button is placed from there too.
    const Platform::Vector2 corner{layer->AnchorMax.x, layer->AnchorMin.y};
    const float centring = (Card->SizeDelta.x - NextButton->SizeDelta.x) / 2;
    SetPose(*NextButton, {corner, corner, {1, 1}, {right - centring, middle - ColumnGap / 2}});
}

FinishPlacement::Pose FinishPlacement::PoseOf(const Platform::RectTransform& rect) {
    return {rect.AnchorMin, rect.AnchorMax, rect.Pivot, rect.AnchoredPosition};
}

void FinishPlacement::SetPose(Platform::RectTransform& rect, const Pose& pose) {
    rect.AnchorMin = pose.AnchorMin;
    rect.AnchorMax = pose.AnchorMax;
    rect.Pivot = pose.Pivot;
    rect.AnchoredPosition = pose.AnchoredPosition;
}

}  // namespace Game::MenuBar
