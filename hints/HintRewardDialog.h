#pragma once

#include "menus/BaseDialog.h"

namespace Game::Hint {

// Tells the player the watched ad has paid its hints. Its texts and buttons are laid out by the Game scene.
class HintRewardDialog : public Engine::Dialog::BaseDialog {};

}  // namespace Game::Hint
