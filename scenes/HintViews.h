#pragma once

#include "platform/GameObject.h"

namespace Platform {
class Text;
}
namespace Engine::Dialog {
class DialogBackdrop;
}
namespace Game::Hint {
class HintButton;
class HintController;
}  // namespace Game::Hint
namespace Game::Tutorial {
class TutorialFinger;
}

namespace Scenes {

// The hint button, the four hint dialogs and the tutorial's text and finger of the Game scene.
class HintViews {
public:
    static constexpr float ButtonWidth = 230;
    static constexpr float ButtonHeight = 104;

    // At the header's left end; its label shows the count.
    static Game::Hint::HintButton& Button(Platform::GameObject& header, float scale);
    // Builds the dialogs over `backdrop` and gives them to `controller`.
    static void Dialogs(Platform::GameObject& canvas, Engine::Dialog::DialogBackdrop& backdrop,
                        Game::Hint::HintController& controller, float scale);
    // Both start hidden; build them over the board's overlays and under the dialogs.
    static Platform::Text& TutorialText(Platform::GameObject& canvas);
    static Game::Tutorial::TutorialFinger& Finger(Platform::GameObject& canvas, float scale);
};

}  // namespace Scenes
