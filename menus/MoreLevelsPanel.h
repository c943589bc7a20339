#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace Platform {
class GameObject;
class Text;
}  // namespace Platform
namespace Engine {
class GradeMark;
class Navigator;
}  // namespace Engine

namespace LevelMenu {

// The chooser of endless play: a board size, a grade among those that size is made at, and
// how many of that kind are solved and the best time; "Play" makes fresh levels of the kind.
class MoreLevelsPanel : public Platform::Component {
public:
    // Configured: per size, Tiny first, the mark that it is chosen; per grade slot its button,
    // the grade mark on it and the mark that it is chosen.
    std::vector<Platform::Ref<Platform::GameObject>> SizeChosen;
    std::vector<Platform::Ref<Platform::GameObject>> GradeButtons;
    std::vector<Platform::Ref<Engine::GradeMark>> GradeMarks;
    std::vector<Platform::Ref<Platform::GameObject>> GradeChosen;
    Platform::Ref<Platform::Text> RecordLabel;
    // How a best time reads.
    std::function<std::string(std::int32_t seconds)> TimeText;
    // The grade buttons' distance apart: the grades a size offers stand centred in their row.
    float GradeStep = 0;

    // Chooses the kind last played, or the smallest board at its lowest grade.
    void Open();
    void ChooseSize(int size);
    // `slot` indexes the chosen size's grades.
    void ChooseGrade(int slot);
    void OnPlayClick();

    int Size() const { return _size; }
    int Grade() const { return _grade; }

protected:
    void Awake() override;

private:
    void Show();
    void CentreGrades(std::size_t offered);

    Engine::Navigator* _navigator = nullptr;
    int _size = 0;
    int _grade = 1;
};

}  // namespace LevelMenu
