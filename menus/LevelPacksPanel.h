#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

namespace Platform {
class GameObject;
class RectTransform;
}  // namespace Platform

namespace LevelMenu {

// The pack list: one wide button per pack of the catalog, stacked from the top of Content.
class LevelPacksPanel : public Platform::Component {
public:
    // Configured.
    Platform::Ref<Platform::GameObject> LevelPackButtonTemplate;
    Platform::Ref<Platform::RectTransform> Content;
    float ButtonHeight = 0;
    float ButtonMargin = 0;

    // Removes the pack buttons and adds them again, with fresh counts.
    void CreateButtons();

private:
    void AddButtons();
    void RemoveButtons();
};

}  // namespace LevelMenu
