#include "menus/MoreLevelsPanel.h"

#include <algorithm>

#include "engine/GameEngine.h"
#include "levelgen/lib/MadeLevels.h"
#include "levels/MadeLevelPack.h"
#include "menus/GradeMark.h"
#include "platform/GameObject.h"
#include "platform/Services.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progress/EndlessRecordSaver.h"
#include "progress/MadeLevelSaver.h"

namespace LevelMenu {

void MoreLevelsPanel::Awake() { _navigator = Engine::GameEngine::Get(); }

void MoreLevelsPanel::Open() {
    const auto last = Engine::Progress::MadeLevelSaver::Load(Platform::Services::Preferences(),
                                                             Engine::LevelPack::MadeLevelPack::EndlessPackId);
    _size = last ? last->Size : 0;
    _grade = last ? last->AskedGrade : LevelGen::MadeLevels::GradesFor(_size).front();
    Show();
}

// A grade the new size is not made at gives way to the nearest one below it, or its lowest.
void MoreLevelsPanel::ChooseSize(int size) {
    _size = size;
    const auto grades = LevelGen::MadeLevels::GradesFor(size);
    const auto below = std::upper_bound(grades.begin(), grades.end(), _grade);
    _grade = below == grades.begin() ? grades.front() : *(below - 1);
    Show();
}

void MoreLevelsPanel::ChooseGrade(int slot) {
    const auto grades = LevelGen::MadeLevels::GradesFor(_size);
    if (slot < 0 || slot >= static_cast<int>(grades.size())) return;
    _grade = grades[static_cast<std::size_t>(slot)];
    Show();
}

void MoreLevelsPanel::OnPlayClick() {
    if (_navigator) _navigator->StartEndless(_size, _grade);
}

void MoreLevelsPanel::Show() {
    for (std::size_t size = 0; size < SizeChosen.size(); ++size)
        SizeChosen[size]->SetActive(static_cast<int>(size) == _size);
    const auto grades = LevelGen::MadeLevels::GradesFor(_size);
    for (std::size_t slot = 0; slot < GradeButtons.size(); ++slot) {
        const bool offered = slot < grades.size();
        GradeButtons[slot]->SetActive(offered);
        GradeChosen[slot]->SetActive(offered && grades[slot] == _grade);
        if (offered) GradeMarks[slot]->SetGrade(grades[slot]);
    }
    CentreGrades(grades.size());
    const auto tally =
        Engine::Progress::EndlessRecordSaver::Load(Platform::Services::Preferences()).Of({_size, _grade});
    RecordLabel->SetText(tally.BestSeconds
                             ? "Solved " + std::to_string(tally.Solved) + " \u00b7 best " + TimeText(*tally.BestSeconds)
                             : "None solved yet");
}

void MoreLevelsPanel::CentreGrades(std::size_t offered) {
    for (std::size_t slot = 0; slot < offered && slot < GradeButtons.size(); ++slot) {
        const float x = (static_cast<float>(slot) - static_cast<float>(offered - 1) / 2) * GradeStep;
        for (Platform::GameObject* object : {GradeButtons[slot].Get(), GradeChosen[slot].Get()})
            object->GetComponent<Platform::RectTransform>()->AnchoredPosition.x = x;
    }
}

}  // namespace LevelMenu
