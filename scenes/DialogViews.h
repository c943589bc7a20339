#pragma once

#include "platform/GameObject.h"

namespace Engine::Dialog {
class DialogBackdrop;
}
namespace MainMenu {
class SettingsDialog;
}

namespace Scenes {

// Dialogs any screen can carry. Build the backdrop after the screen's own content and before
// its dialogs, so it dims the screen and lies under them. Both start hidden. Build the settings
// dialog after the board's look, if the screen has a board: the dialog then drives its
// colour-blind marks.
class DialogViews {
public:
    static constexpr float SettingsWidth = 900;
    static constexpr float SettingsHeight = 840;
    static constexpr float SettingsHeightWithPrivacy = 1000;

    static Engine::Dialog::DialogBackdrop& Backdrop(Platform::GameObject& canvas);
    static MainMenu::SettingsDialog& Settings(Platform::GameObject& canvas, Engine::Dialog::DialogBackdrop& backdrop);
};

}  // namespace Scenes
