#pragma once

#include "app/ScriptTargets.h"

namespace App {

// Finds scripted tap targets among the loaded scenes' objects.
class SceneScriptTargets : public ScriptTargets {
public:
    std::optional<Platform::Vector2> ObjectCentre(std::string_view name) override;
    std::optional<Platform::Vector2> ButtonCentre(std::string_view label) override;
    std::optional<Platform::Vector2> HexCentre(int q, int r) override;
};

}  // namespace App
