#pragma once

#include "menus/BaseDialog.h"

namespace Game::Hint {

// Offers a rewarded ad when no hints are left. Its texts and buttons are laid out by the Game scene.
class NoHintsLeftDialog : public Engine::Dialog::BaseDialog {};

}  // namespace Game::Hint
