#include "app/SceneScriptTargets.h"

namespace App {

std::optional<Platform::Vector2> SceneScriptTargets::ObjectCentre(std::string_view) { return std::nullopt; }

std::optional<Platform::Vector2> SceneScriptTargets::ButtonCentre(std::string_view) { return std::nullopt; }

std::optional<Platform::Vector2> SceneScriptTargets::HexCentre(int, int) { return std::nullopt; }

}  // namespace App
