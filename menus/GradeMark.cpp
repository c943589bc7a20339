#include "menus/GradeMark.h"

#include "platform/GameObject.h"
#include "platform/ui/Image.h"

namespace Engine {

void GradeMark::SetGrade(int grade) {
    _grade = grade;
    (Shown ? *Shown : GetGameObject()).SetActive(grade > 0);
    for (std::size_t step = 0; step < Steps.size(); ++step)
        if (Steps[step]) Steps[step]->Color = static_cast<int>(step) < grade ? Lit : Unlit;
}

}  // namespace Engine
