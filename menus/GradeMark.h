#pragma once

#include <vector>

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Ref.h"

namespace Platform {
class GameObject;
class Image;
}  // namespace Platform

namespace Engine {

// A level's grade as a row of small hexes, the first `grade` of them lit: the same mark on the
// level buttons, the daily and endless levels and the level's header.
class GradeMark : public Platform::Component {
public:
    // Configured; the hexes are the children "Step1", "Step2" and so on.
    Platform::Color Lit;
    Platform::Color Unlit;
    // What shows and hides with the mark: its own object unless set.
    Platform::Ref<Platform::GameObject> Shown;

    // 0 (no grade known) hides the mark.
    void SetGrade(int grade);
    int Grade() const { return _grade; }

protected:
    void Awake() override;

private:
    std::vector<Platform::Image*> _steps;
    int _grade = 0;
};

}  // namespace Engine
