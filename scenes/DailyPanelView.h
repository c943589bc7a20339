#pragma once

#include "platform/GameObject.h"

namespace MainMenu {
class MainMenuController;
}

namespace Scenes {

// The main menu's card for the level of the day: its button, the streak and a calendar of the
// last weeks with the days solved, just under the menu's buttons.
class DailyPanelView {
public:
    static constexpr int CalendarWeeks = 4;

    static void Build(Platform::GameObject& buttons, MainMenu::MainMenuController& controller, float scale);
};

}  // namespace Scenes
