#pragma once

#include "platform/Component.h"

namespace MainMenu {

// Marks the about panel, so the main menu can show and hide it.
class AboutPanel : public Platform::Component {};

}  // namespace MainMenu
