#include "menus/ContentChildren.h"

#include "platform/GameObject.h"

namespace LevelMenu {

void ContentChildren::RemoveAll(Platform::GameObject& content) {
    for (const auto& child : content.Children()) {
        child->SetActive(false);
        Platform::GameObject::Destroy(*child);
    }
}

}  // namespace LevelMenu
