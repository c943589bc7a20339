#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

namespace Platform {
class Text;
}
namespace Engine {
class GameEngine;
}

namespace Game::Hint {

// The hint button's label: how many hints the player owns.
class HintButton : public Platform::Component {
public:
    // Configured.
    Platform::Ref<Platform::Text> CountText;

    void UpdateCount();

protected:
    void Awake() override;
    void Start() override;
    // A hint can be earned or granted without the button being told.
    void Update() override;

private:
    Engine::GameEngine* _gameEngine = nullptr;
};

}  // namespace Game::Hint
