#pragma once

#include "platform/Color.h"
#include "platform/GameObject.h"
#include "platform/ui/UiBuilder.h"

namespace Engine {
class GradeMark;
}

namespace Scenes {

// Builds a grade mark: one small flat hex per step of the grade scale, in a row centred in
// `layout`.
class GradeMarkView {
public:
    static Engine::GradeMark& Build(Platform::GameObject& parent, const Platform::UiLayout& layout, float hexSize,
                                    Platform::Color lit, Platform::Color unlit, float scale);
};

}  // namespace Scenes
