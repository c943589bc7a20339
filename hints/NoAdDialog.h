#pragma once

#include "menus/BaseDialog.h"

namespace Game::Hint {

// Tells the player no ad could be shown just now. Its texts and buttons are laid out by the Game scene.
class NoAdDialog : public Engine::Dialog::BaseDialog {};

}  // namespace Game::Hint
