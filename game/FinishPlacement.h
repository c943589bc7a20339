#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Vector2.h"

namespace Platform {
class RectTransform;
}

namespace Game::MenuBar {

// Where a solved level's card and next-level button stand: above and below the board on an
// upright screen, as the scene builds them; in a column beside it on a landscape screen, where
// above and below would leave the board only a strip of the screen's height.
class FinishPlacement : public Platform::Component {
public:
    // Configured: the card, a child of the full-screen finish layer kept to the safe area, and the
    // button, on the canvas, kept to the safe area by its own adjuster.
    Platform::Ref<Platform::RectTransform> Card;
    Platform::Ref<Platform::RectTransform> NextButton;
    // Interface units: below the header, and between the column and the screen's side.
    float HeaderHeight = 0;
    static constexpr float ColumnInset = 40;
    static constexpr float ColumnGap = 36;

    // For the screen's shape now; after the safe area has been applied to the panels.
    void Place();

protected:
    void Awake() override;

private:
    struct Pose {
        Platform::Vector2 AnchorMin;
        Platform::Vector2 AnchorMax;
        Platform::Vector2 Pivot;
        Platform::Vector2 AnchoredPosition;
    };
    static Pose PoseOf(const Platform::RectTransform& rect);
    static void SetPose(Platform::RectTransform& rect, const Pose& pose);
    void PlaceInAColumn();

    Pose _uprightCard;
    Pose _uprightButton;
};

}  // namespace Game::MenuBar
