#include "menus/LevelPacksPanel.h"

#include "levels/LevelPacks.h"
#include "menus/ContentChildren.h"
#include "menus/LevelPackButton.h"
#include "platform/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace LevelMenu {

void LevelPacksPanel::CreateButtons() {
    RemoveButtons();
    AddButtons();
}

void LevelPacksPanel::RemoveButtons() { ContentChildren::RemoveAll(Content->GetGameObject()); }

void LevelPacksPanel::AddButtons() {
    float offset = 0;
    for (const auto& pack : Engine::LevelPack::LevelPacks::GetLevelPacks()) {
        Platform::GameObject& button =
            Platform::GameObject::Instantiate(*LevelPackButtonTemplate, &Content->GetGameObject());
        button.GetComponent<LevelPackButton>()->SetLevelPack(pack);
        auto* rect = button.GetComponent<Platform::RectTransform>();
        rect->AnchorMin = {0, 1};
        rect->AnchorMax = {1, 1};
        rect->Pivot = {0.5f, 1};
        rect->SizeDelta = {0, ButtonHeight};
        rect->AnchoredPosition = {0, -offset};
        offset += ButtonHeight + ButtonMargin;
    }
}

}  // namespace LevelMenu
