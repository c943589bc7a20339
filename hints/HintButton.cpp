#include "hints/HintButton.h"

#include <string>

#include "engine/GameEngine.h"
#include "platform/ui/Text.h"
#include "progress/HintCountManager.h"

namespace Game::Hint {

void HintButton::Awake() { _gameEngine = Engine::GameEngine::Get(); }

void HintButton::Start() { UpdateCount(); }

void HintButton::Update() {
    if (CountText && _gameEngine && _gameEngine->HintCountManager &&
        CountText->GetText() != std::to_string(_gameEngine->HintCountManager->GetCount()))
        UpdateCount();
}

void HintButton::UpdateCount() {
    if (!CountText || !_gameEngine || !_gameEngine->HintCountManager) return;
    CountText->SetText(std::to_string(_gameEngine->HintCountManager->GetCount()));
}

}  // namespace Game::Hint
