#pragma once

#include "platform/GameObject.h"

namespace MainMenu {
class MainMenuController;
}

namespace Scenes {

// The main menu's card for the level of the day: its button, the streak and a calendar of the
// last weeks with the days solved, centred at height `y`.
class DailyPanelView {
public:
    static constexpr int CalendarWeeks = 4;

    static void Build(Platform::GameObject& menu, MainMenu::MainMenuController& controller, float y, float scale);
};

}  // namespace Scenes
