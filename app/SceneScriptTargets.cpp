#include "app/SceneScriptTargets.h"

#include "platform/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/UiQueries.h"

namespace App {

// Interface elements tap at the centre of their rectangle, world objects at the point of the
// screen where the main camera shows their position.
std::optional<Platform::Vector2> SceneScriptTargets::ObjectCentre(std::string_view name) {
    Platform::GameObject* object = Platform::GameObject::FindActive(name);
    if (!object) return std::nullopt;
    if (auto centre = Platform::UiQueries::ScreenCentre(*object)) return centre;
    const Platform::Camera* camera = Platform::Camera::Main();
    if (!camera) return std::nullopt;
    return camera->WorldToScreenPoint(object->GetTransform().Position());
}

std::optional<Platform::Vector2> SceneScriptTargets::ButtonCentre(std::string_view label) {
    auto found = Platform::UiQueries::FindButtonByLabel(label);
    if (!found) return std::nullopt;
    return found->centre;
}

std::optional<Platform::Vector2> SceneScriptTargets::HexCentre(int, int) { return std::nullopt; }

}  // namespace App
