#include "scenes/MoreLevelsView.h"

#include <string>

#include "assets/Pictures.h"
#include "game/ClockText.h"
#include "levelgen/lib/MadeLevels.h"
#include "levels/LevelPacks.h"
#include "menus/GradeMark.h"
#include "menus/LevelMenuController.h"
#include "menus/MoreLevelsPanel.h"
#include "menus/SafeAreaAdjuster.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/GradeMarkView.h"
#include "scenes/MenuStyle.h"
#include "scenes/Palette.h"

namespace Scenes {

namespace {
using LevelMenu::MoreLevelsPanel;

constexpr float optionWidth = 176;
constexpr float optionHeight = 120;
constexpr float optionStep = 192;
constexpr float chosenRim = 10;

Platform::UiLayout TopCentre(Platform::Vector2 size, float x, float y) {
    return {{0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, size, {x, y}};
}

void Heading(Platform::GameObject& panel, const char* text, float y) {
    Platform::UiBuilder::Label(panel, text, {{0, 1}, {1, 1}, {0.5f, 0.5f}, {0, 80}, {0, y}}, text, MenuStyle::BodySize,
                               Palette::InkOnDark, true);
}

// One option of a row: a warm rim behind it while it is chosen, then the button.
Platform::Button& Option(Platform::GameObject& panel, const std::string& name, int index, float y,
                         const std::string& text, Platform::GameObject*& chosen, float scale) {
    const float x = (static_cast<float>(index) - 2) * optionStep;
    const Platform::Vector2 rim{optionWidth + 2 * chosenRim, optionHeight + 2 * chosenRim};
    Platform::Image& mark =
        Platform::UiBuilder::Image(panel, name + "Chosen", TopCentre(rim, x, y), Platform::Color::White());
    mark.Picture = Assets::Pictures::RoundedRect(rim.x, rim.y, MenuStyle::ButtonRadius * 0.8f + chosenRim,
                                                 Palette::Highlight, scale);
    mark.RaycastTarget = false;
    chosen = &mark.GetGameObject();
    Platform::Button& button = MenuStyle::Button(panel, name, TopCentre({optionWidth, optionHeight}, x, y), text,
                                                 ButtonLook::Secondary, scale);
    button.GetGameObject().FindChild("Label")->GetComponent<Platform::Text>()->FontSize = 38;
    return button;
}
}  // namespace

MoreLevelsPanel& MoreLevelsView::Build(Platform::GameObject& canvas, const Platform::UiLayout& body, float scale) {
    Platform::GameObject& object = Platform::UiBuilder::Element(canvas, "MoreLevels", body);
    object.AddComponent<Engine::SafeAreaAdjuster>();
    auto& panel = object.AddComponent<MoreLevelsPanel>();
    panel.GradeStep = optionStep;
    panel.TimeText = Game::ClockText::Format;
    Heading(object, "Board", -50);
    const auto packs = Engine::LevelPack::LevelPacks::GetLevelPacks();
    for (int size = 0; size < static_cast<int>(packs.size()); ++size) {
        Platform::GameObject* chosen = nullptr;
        Platform::Button& button = Option(object, "Size" + std::to_string(size), size, -170,
                                          packs[static_cast<std::size_t>(size)].Name, chosen, scale);
        button.OnClick.AddListener([&panel, size] { panel.ChooseSize(size); });
        panel.SizeChosen.push_back(chosen);
    }
    Heading(object, "Grade", -330);
    for (int slot = 0; slot < LevelGen::MadeLevels::MostGrade; ++slot) {
        Platform::GameObject* chosen = nullptr;
        Platform::Button& button = Option(object, "Grade" + std::to_string(slot), slot, -450, "", chosen, scale);
        button.OnClick.AddListener([&panel, slot] { panel.ChooseGrade(slot); });
        panel.GradeButtons.push_back(&button.GetGameObject());
        panel.GradeChosen.push_back(chosen);
        panel.GradeMarks.push_back(&GradeMarkView::Build(button.GetGameObject(), Platform::UiLayout::Fill(), 30,
                                                         Palette::Highlight, Palette::Track, scale));
    }
    panel.RecordLabel =
        &Platform::UiBuilder::Label(object, "Record", {{0, 1}, {1, 1}, {0.5f, 0.5f}, {0, 70}, {0, -610}}, "",
                                    MenuStyle::BodySize, MenuStyle::WithAlpha(Palette::InkOnDark, 0.72f));
    Platform::Button& play = MenuStyle::Button(object, "PlayMore", TopCentre({600, 160}, 0, -780), "Play",
                                               ButtonLook::Primary, scale, Assets::PictureIcon::Play);
    play.OnClick.AddListener([&panel] { panel.OnPlayClick(); });
    return panel;
}

void MoreLevelsView::BuildOpener(Platform::GameObject& packsView, LevelMenu::LevelMenuController& controller, float top,
                                 float scale) {
    Platform::Button& more =
        MenuStyle::Button(packsView, "MoreLevelsButton", {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {600, 150}, {0, -top}},
                          "More levels", ButtonLook::Glass, scale, Assets::PictureIcon::Next);
    more.OnClick.AddListener([&controller] { controller.OnMoreLevelsClick(); });
}

}  // namespace Scenes
