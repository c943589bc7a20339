#pragma once

#include "platform/GameObject.h"
#include "platform/ui/UiBuilder.h"

namespace LevelMenu {
class LevelMenuController;
class MoreLevelsPanel;
}  // namespace LevelMenu

namespace Scenes {

// The chooser of endless play in the level menu's body, and the button under the pack list
// that opens it.
class MoreLevelsView {
public:
    static LevelMenu::MoreLevelsPanel& Build(Platform::GameObject& canvas, const Platform::UiLayout& body, float scale);
    static void BuildOpener(Platform::GameObject& packsView, LevelMenu::LevelMenuController& controller, float top,
                            float scale);
};

}  // namespace Scenes
