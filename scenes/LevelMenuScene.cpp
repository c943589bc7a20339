#include "scenes/LevelMenuScene.h"

#include "assets/Pictures.h"
#include "levels/LevelPacks.h"
#include "menus/LevelButton.h"
#include "menus/LevelMenuController.h"
#include "menus/LevelPackButton.h"
#include "menus/LevelPacksPanel.h"
#include "menus/LevelsPanel.h"
#include "menus/MoreLevelsPanel.h"
#include "menus/SafeAreaAdjuster.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"
#include "scenes/GradeMarkView.h"
#include "scenes/MenuStyle.h"
#include "scenes/MoreLevelsView.h"
#include "scenes/Palette.h"

namespace Scenes {

namespace {
using Assets::Pictures;
using Platform::Text;

constexpr float headerHeight = 330;
constexpr float bottomMargin = 60;
constexpr float badgeSize = 128;
constexpr float barHeight = 16;

// The area under the header where both views lie.
Platform::UiLayout BodyLayout() {
    const float side = MenuStyle::SideMargin;
    return {{0, 0},
            {1, 1},
            {0.5f, 0.5f},
            {-2 * side, -(headerHeight + bottomMargin)},
            {0, -(headerHeight - bottomMargin) / 2}};
}

Platform::UiLayout TopStretch(float height) { return {{0, 1}, {1, 1}, {0.5f, 1}, {0, height}, {}}; }

Text& HeaderLabel(Platform::GameObject& canvas, LevelMenu::LevelMenuController& controller, float scale) {
    Platform::GameObject& header = Platform::UiBuilder::Element(canvas, "Header", TopStretch(headerHeight));
    header.AddComponent<Engine::SafeAreaAdjuster>();
    Platform::Button& back =
        MenuStyle::Button(header, "BackButton", {{0, 1}, {0, 1}, {0, 0.5f}, {260, 112}, {MenuStyle::SideMargin, -100}},
                          "Back", ButtonLook::Glass, scale, Assets::PictureIcon::Back);
    back.GetGameObject().FindChild("Label")->GetComponent<Text>()->FontSize = 44;
    back.OnClick.AddListener([&controller] { controller.OnBackClick(); });
    return Platform::UiBuilder::Label(header, "HeaderLabel",
                                      {{0, 1}, {1, 1}, {0.5f, 0.5f}, {-2 * MenuStyle::SideMargin, 120}, {0, -240}}, "",
                                      MenuStyle::HeadingSize, Palette::InkOnDark, true);
}

Platform::GameObject& PackButtonTemplate(Platform::Scene& scene, LevelMenu::LevelMenuController& controller,
                                         float scale) {
    Platform::GameObject& object = scene.CreateTemplate("LevelPackButton");
    Platform::UiBuilder::Place(object, TopStretch(LevelMenuScene::PackButtonHeight));
    MenuStyle::Sliced(object,
                      Pictures::Button(2 * MenuStyle::ButtonRadius + 8, LevelMenuScene::PackButtonHeight,
                                       MenuStyle::ButtonRadius, Palette::Panel, scale),
                      MenuStyle::ButtonRadius, scale);
    object.AddComponent<Platform::Button>();

    const float textLeft = 48 + badgeSize + 40;
    Platform::Image& badge = Platform::UiBuilder::Image(
        object, "Badge", {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {badgeSize, badgeSize * 0.866f}, {48, 6}},
        Platform::Color::White());
    badge.Picture = Pictures::Hexagon(Assets::HexOrientation::FlatTop, badgeSize, Palette::Accent, scale);
    badge.RaycastTarget = false;
    MenuStyle::Icon(badge.GetGameObject(), "Icon", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {56, 56}, {}},
                    Assets::PictureIcon::Levels, Palette::Panel, scale);

    Platform::UiBuilder::Label(object, "Name",
                               {{0, 0.5f}, {1, 0.5f}, {0, 0.5f}, {-(textLeft + 260), 80}, {textLeft, 30}}, "", 60,
                               Palette::Ink, true)
        .Horizontal = Text::HorizontalAlignment::Left;
    Platform::GameObject& bar = Platform::UiBuilder::Element(
        object, "Progress", {{0, 0.5f}, {1, 0.5f}, {0, 0.5f}, {-(textLeft + 260), barHeight}, {textLeft, -38}});
    MenuStyle::Sliced(bar, Pictures::RoundedRect(4 * barHeight, barHeight, barHeight / 2, Palette::Track, scale),
                      barHeight / 2, scale);
    Platform::GameObject& fill = Platform::UiBuilder::Element(bar, "Fill", {{0, 0}, {0, 1}, {0, 0.5f}, {}, {}});
    MenuStyle::Sliced(fill, Pictures::RoundedRect(4 * barHeight, barHeight, barHeight / 2, Palette::Accent, scale),
                      barHeight / 2, scale);
    Platform::UiBuilder::Label(object, "LevelCount", {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {240, 80}, {-56, 4}}, "", 46,
                               Palette::Muted, true)
        .Horizontal = Text::HorizontalAlignment::Right;
    object.AddComponent<LevelMenu::LevelPackButton>().LevelMenuController = controller;
    return object;
}

Platform::GameObject& LevelButtonTemplate(Platform::Scene& scene, LevelMenu::LevelMenuController& controller,
                                          float scale) {
    const float size = LevelMenuScene::LevelButtonSize;
    const float radius = 40;
    Platform::GameObject& object = scene.CreateTemplate("LevelButton");
    Platform::UiBuilder::Place(object, {{0, 1}, {0, 1}, {0.5f, 0.5f}, {size, size}, {}});
    MenuStyle::Sliced(object, Pictures::Button(2 * radius + 8, size, radius, Palette::Panel, scale), radius, scale);
    Platform::Button& button = object.AddComponent<Platform::Button>();
    // A locked level shows its own look; the usual disabled fade on top would hide it.
    Platform::ColorBlock colors;
    colors.DisabledColor = Platform::Color::White();
    button.SetColors(colors);

    Platform::GameObject& solved = Platform::UiBuilder::Element(object, "Solved", Platform::UiLayout::Fill());
    Platform::Image& wash =
        Platform::UiBuilder::Image(solved, "Wash", Platform::UiLayout::Fill(), Platform::Color::White());
    wash.Picture =
        Pictures::RoundedRect(size, size * 0.93f, radius, MenuStyle::WithAlpha(Palette::Accent, 0.2f), scale);
    wash.RaycastTarget = false;
    Platform::Image& mark = Platform::UiBuilder::Image(
        solved, "Mark", {{1, 1}, {1, 1}, {0.5f, 0.5f}, {52, 52}, {-28, -28}}, Platform::Color::White());
    mark.Picture = Pictures::Circle(52, Palette::Accent, scale);
    mark.RaycastTarget = false;
    MenuStyle::Icon(mark.GetGameObject(), "Check", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {30, 30}, {}},
                    Assets::PictureIcon::Check, Platform::Color::White(), scale);

    // Beside the check: the level was solved within its par without a hint.
    Platform::Image& perfect = Platform::UiBuilder::Image(
        object, "Perfect", {{1, 1}, {1, 1}, {0.5f, 0.5f}, {52, 52}, {-28 - 58, -28}}, Platform::Color::White());
    perfect.Picture = Pictures::Circle(52, Palette::Highlight, scale);
    perfect.RaycastTarget = false;
    MenuStyle::Icon(perfect.GetGameObject(), "Star", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {32, 32}, {}},
                    Assets::PictureIcon::Star, Platform::Color::White(), scale);
    perfect.GetGameObject().SetActive(false);

    Platform::UiBuilder::Label(object, "Number", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {0, 6}}, "", 62, Palette::Ink,
                               true);
    GradeMarkView::Build(object, {{0, 0}, {1, 0}, {0.5f, 0}, {0, 36}, {0, 20}}, 22, Palette::Highlight,
                         MenuStyle::WithAlpha(Palette::Ink, 0.15f), scale);
    MenuStyle::Icon(object, "Locked", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {70, 70}, {0, 4}},
                    Assets::PictureIcon::Lock, Palette::InkOnDark, scale);
    object.AddComponent<LevelMenu::LevelButton>().LevelMenuController = controller;
    return object;
}

LevelMenu::LevelPacksPanel& PacksView(Platform::GameObject& canvas, Platform::Scene& scene,
                                      LevelMenu::LevelMenuController& controller, float scale) {
    Platform::GameObject& object = Platform::UiBuilder::Element(canvas, "LevelPacks", BodyLayout());
    object.AddComponent<Engine::SafeAreaAdjuster>();
    Platform::GameObject& content = Platform::UiBuilder::Element(object, "Content", TopStretch(0));
    auto& panel = object.AddComponent<LevelMenu::LevelPacksPanel>();
    panel.LevelPackButtonTemplate = &PackButtonTemplate(scene, controller, scale);
    panel.Content = content.GetComponent<Platform::RectTransform>();
    panel.ButtonHeight = LevelMenuScene::PackButtonHeight;
    panel.ButtonMargin = LevelMenuScene::PackButtonMargin;
    return panel;
}

LevelMenu::LevelsPanel& GridView(Platform::GameObject& canvas, Platform::Scene& scene,
                                 LevelMenu::LevelMenuController& controller, float scale) {
    Platform::GameObject& object = Platform::UiBuilder::Element(canvas, "Levels", BodyLayout());
    object.AddComponent<Engine::SafeAreaAdjuster>();
    Platform::GameObject& viewport = Platform::UiBuilder::Element(object, "Viewport", Platform::UiLayout::Fill());
    // The empty space between buttons drags the grid too.
    viewport.AddComponent<Platform::Image>().Color = {1, 1, 1, 0};
    Platform::GameObject& content = Platform::UiBuilder::Element(viewport, "Content", TopStretch(0));
    auto& scroll = viewport.AddComponent<Platform::ScrollView>();
    scroll.Content = content.GetComponent<Platform::RectTransform>();

    auto& panel = object.AddComponent<LevelMenu::LevelsPanel>();
    panel.LevelButtonTemplate = &LevelButtonTemplate(scene, controller, scale);
    panel.Content = content.GetComponent<Platform::RectTransform>();
    panel.Viewport = viewport.GetComponent<Platform::RectTransform>();
    panel.ButtonsInRow = LevelMenuScene::LevelButtonsInRow;
    return panel;
}
}  // namespace

void LevelMenuScene::Build(Platform::Scene& scene) {
    Platform::GameObject& canvas = MenuStyle::CreateCanvas(scene);
    const float scale = MenuStyle::PictureScale(canvas);
    MenuStyle::Background(canvas);
    auto& controller = scene.CreateObject("LevelMenuController").AddComponent<LevelMenu::LevelMenuController>();
    controller.HeaderLabel = &HeaderLabel(canvas, controller, scale);
    controller.LevelPacksPanel = &PacksView(canvas, scene, controller, scale);
    controller.LevelsPanel = &GridView(canvas, scene, controller, scale);
    controller.MoreLevelsPanel = &MoreLevelsView::Build(canvas, BodyLayout(), scale);
    const float packsHeight = static_cast<float>(Engine::LevelPack::LevelPacks::GetLevelPacks().size()) *
                              (PackButtonHeight + PackButtonMargin);
    MoreLevelsView::BuildOpener(controller.LevelPacksPanel->GetGameObject(), controller, packsHeight + 16, scale);
}

}  // namespace Scenes
