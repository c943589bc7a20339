#include "menus/GradeMark.h"

#include <string>

#include "platform/GameObject.h"
#include "platform/ui/Image.h"

namespace Engine {

// Found by name, so that a copy of a button template finds its own hexes.
void GradeMark::Awake() {
    for (int step = 1; Platform::GameObject* hex = GetGameObject().FindChild("Step" + std::to_string(step)); ++step)
        _steps.push_back(hex->GetComponent<Platform::Image>());
}

void GradeMark::SetGrade(int grade) {
    _grade = grade;
    (Shown ? *Shown : GetGameObject()).SetActive(grade > 0);
    for (std::size_t step = 0; step < _steps.size(); ++step)
        _steps[step]->Color = static_cast<int>(step) < grade ? Lit : Unlit;
}

}  // namespace Engine
