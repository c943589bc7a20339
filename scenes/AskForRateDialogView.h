#pragma once

#include "platform/GameObject.h"

namespace Engine::Dialog {
class DialogBackdrop;
}
namespace MainMenu {
class AskForRateDialog;
}

namespace Scenes {

// The rate prompt of the main menu: a star, a short friendly question and three answers.
// Build it after the backdrop; it starts hidden.
class AskForRateDialogView {
public:
    static constexpr const char* Name = "AskForRateDialog";
    static constexpr const char* YesLabel = "Rate now";
    static constexpr const char* AskAgainLabel = "Later";
    static constexpr const char* NoLabel = "No thanks";

    static MainMenu::AskForRateDialog& Build(Platform::GameObject& canvas, Engine::Dialog::DialogBackdrop& backdrop);
};

}  // namespace Scenes
