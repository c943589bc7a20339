#pragma once

#include "menus/BaseDialog.h"

namespace Game::Hint {

// Asks the player to select a hex before pressing hint. Its texts and buttons are laid out by the Game scene.
class HintInstructionDialog : public Engine::Dialog::BaseDialog {};

}  // namespace Game::Hint
