#pragma once

#include <string>

#include "engine/GameEngine.h"
#include "hints/HintButton.h"
#include "hints/HintController.h"
#include "hints/TutorialController.h"
#include "hints/TutorialFinger.h"
#include "platform/TextResources.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progress/HintCountManager.h"
#include "tests/play/PlayScene.h"

namespace TutorialTests {

using PlayTests::Position;

// The game's real scenes over the shipped level packs, whose first two levels the scripts fit.
class TutorialScene : public PlayTests::PlayScene {
public:
    TutorialScene() { Platform::TextResources::SetRoot(QUILLORA_RESOURCES_DIR); }

    Game::Tutorial::TutorialController& Tutorial() {
        return Get<Game::Tutorial::TutorialController>("TutorialController");
    }
    Game::Tutorial::TutorialFinger& Finger() { return Get<Game::Tutorial::TutorialFinger>("TutorialFinger"); }
    Game::Hint::HintController& Hints() { return Get<Game::Hint::HintController>("HintController"); }
    Platform::GameObject& HintButton() { return Object("HintButton"); }
    Platform::Text& Text() { return Get<Platform::Text>("TutorialText"); }
    bool TextShown() { return Object("TutorialText").ActiveInHierarchy(); }
    bool FingerShown() { return Object("TutorialFinger").ActiveInHierarchy(); }
    bool CircleShown() { return Object("TutorialFinger/Circle").ActiveInHierarchy(); }
    int HintCount() { return Engine().HintCountManager->GetCount(); }
    void TapHintButton() { TapAt(Object("HintButton").GetComponent<Platform::RectTransform>()->ScreenCentre()); }
    // Where the finger points, in screen pixels.
    Platform::Vector2 FingerScreen() {
        return Object("TutorialFinger").GetComponent<Platform::RectTransform>()->ScreenCentre();
    }
};

}  // namespace TutorialTests
