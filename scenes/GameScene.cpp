#include "scenes/GameScene.h"

#include <memory>

#include "assets/Pictures.h"
#include "board/ColorBlindMarks.h"
#include "board/HexGrid.h"
#include "board/HexGridContainer.h"
#include "board/Settings.h"
#include "game/DragThresholdRecalculator.h"
#include "game/FinishPlacement.h"
#include "game/FinishedLayer.h"
#include "game/GameController.h"
#include "game/MenuBar.h"
#include "game/NextLevelButton.h"
#include "game/SwapController.h"
#include "game/TouchController.h"
#include "game/UndoController.h"
#include "hints/HintButton.h"
#include "hints/HintController.h"
#include "hints/TutorialController.h"
#include "hints/TutorialFinger.h"
#include "menus/GradeMark.h"
#include "menus/SafeAreaAdjuster.h"
#include "menus/SettingsDialog.h"
#include "platform/Services.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiBuilder.h"
#include "scenes/BoardTemplates.h"
#include "scenes/DialogViews.h"
#include "scenes/GradeMarkView.h"
#include "scenes/HintViews.h"
#include "scenes/MenuStyle.h"
#include "scenes/Palette.h"

namespace Scenes {

namespace {

using Game::MenuBar::FinishedLayer;
using Game::MenuBar::MenuBar;
using Game::MenuBar::NextLevelButton;
using Platform::Ease;
using Platform::Vector3;

constexpr Platform::Color HeaderBar = Palette::BackgroundDeep;
// The header's edges: the hint button's left edge and the menu button's right edge.
constexpr float HeaderEdge = MenuStyle::SideMargin - 20;
constexpr float HeaderButtonWidth = 130;
constexpr float HeaderButtonHeight = 104;
constexpr float HeaderButtonGap = 12;
constexpr float HeaderButtonTextSize = 32;
constexpr float HeaderIconSize = 40;
// The title sits centred between the hint button and the undo button, clear of both.
constexpr float TitleInset = HeaderEdge + 2 * HeaderButtonWidth + HeaderButtonGap + 16;
constexpr float LevelLabelSize = 56;
constexpr float SwapCountSize = 36;
constexpr float GradeTabWidth = 170;
constexpr float GradeTabDrop = 28;
constexpr float GradeHexSize = 22;
constexpr float MenuPanelHeight = 850;
constexpr float MenuButtonRowHeight = 150;
constexpr float MenuSlide = 90;
constexpr float BannerWidth = 740;
constexpr float BannerHeight = 230;
constexpr float BannerRadius = 56;
constexpr float BadgeSize = 120;
constexpr float BadgeInset = 24;
constexpr float ResultSize = 40;
constexpr float MedalSize = BadgeSize + 4;
constexpr float RibbonWidth = 150;
constexpr float RibbonHeight = 40;
constexpr float EarnedTagWidth = 200;
constexpr float EarnedTagHeight = 56;
constexpr float NextWidth = 560;
constexpr float NextHeight = 170;
constexpr float NextBottom = 170;

Vector3 Uniform(float scale) { return {scale, scale, 1}; }

template <class T>
void Bind(Platform::Button& button, T& target, void (T::*click)()) {
    button.OnClick.AddListener([&target, click] { (target.*click)(); });
}

// A solved board breathes once, a beat after its cells have started their own pulse, so the
// two read as one ripple.
std::shared_ptr<const Platform::AnimatorController> BoardPulse() {
    auto controller = std::make_shared<Platform::AnimatorController>();
    controller->AddState("HexGrid_Idle", 0.1f);
    controller->AddState("HexGrid_LevelFinished", 1.4f)
        .AnimateScale("", {{0, Uniform(1)},
                           {0.25f, Uniform(1)},
                           {0.6f, Uniform(1.045f), Ease::OutSine},
                           {1.0f, Uniform(0.99f), Ease::InOutSine},
                           {1.4f, Uniform(1), Ease::OutSine}});
    controller->AddEndTransition("HexGrid_LevelFinished", "HexGrid_Idle");
    controller->AddAnyStateTransition("HexGrid_LevelFinished", "LevelFinished");
    return controller;
}

// The menu drops in from under the header over a dimmed board and rises away again. The
// resting state writes nothing, so the bar keeps the pose of its last clip.
std::shared_ptr<const Platform::AnimatorController> MenuBarAnimation() {
    auto controller = std::make_shared<Platform::AnimatorController>();
    controller->AddState("MenuBar_Idle", 0);
    controller->AddState("MenuBar_Show", 0.28f)
        .AnimateAlpha("", {{0, 0}, {0.16f, 1, Ease::OutQuad}})
        .AnimatePosition("Panel", {{0, {0, MenuSlide, 0}}, {0.28f, {0, 0, 0}, Ease::OutBack}});
    controller->AddState("MenuBar_Hide", 0.18f)
        .AnimateAlpha("", {{0, 1}, {0.18f, 0, Ease::InQuad}})
        .AnimatePosition("Panel", {{0, {0, 0, 0}}, {0.18f, {0, MenuSlide, 0}, Ease::InQuad}});
    controller->AddAnyStateTransition("MenuBar_Show", "Show");
    controller->AddAnyStateTransition("MenuBar_Hide", "Hide");
    controller->AddEndTransition("MenuBar_Show", "MenuBar_Idle");
    controller->AddEndTransition("MenuBar_Hide", "MenuBar_Idle");
    return controller;
}

// The banner pops in while the board pulses, then stays.
std::shared_ptr<const Platform::AnimatorController> FinishedAnimation() {
    auto controller = std::make_shared<Platform::AnimatorController>();
    controller->AddState("FinishedLayer_Idle", 0);
    controller->AddState("FinishedLayer_LevelFinished", 0.7f)
        .AnimateAlpha("", {{0, 0}, {0.2f, 0}, {0.45f, 1, Ease::OutQuad}})
        .AnimateScale("Banner", {{0, Uniform(0.6f)}, {0.2f, Uniform(0.6f)}, {0.7f, Uniform(1), Ease::OutBack}});
    controller->AddEndTransition("FinishedLayer_LevelFinished", "FinishedLayer_Idle");
    controller->AddAnyStateTransition("FinishedLayer_LevelFinished", "LevelFinished");
    return controller;
}

// The button rises after the banner, once the board has had its moment.
std::shared_ptr<const Platform::AnimatorController> NextLevelAnimation() {
    auto controller = std::make_shared<Platform::AnimatorController>();
    controller->AddState("NextLevelButton_Idle", 0);
    controller->AddState(NextLevelButton::ShowState, 0.9f)
        .AnimateAlpha("", {{0, 0}, {0.5f, 0}, {0.8f, 1, Ease::OutQuad}})
        .AnimateScale("", {{0, Uniform(0.7f)}, {0.5f, Uniform(0.7f)}, {0.9f, Uniform(1), Ease::OutBack}});
    controller->AddEndTransition(NextLevelButton::ShowState, "NextLevelButton_Idle");
    controller->AddAnyStateTransition(NextLevelButton::ShowState, "Show");
    return controller;
}

void BuildCamera(Platform::Scene& scene) {
    auto& camera = scene.CreateObject("Main Camera").AddComponent<Platform::Camera>();
    camera.OrthographicSize = GameScene::OrthographicSize;
    camera.BackgroundColor = Palette::Background;
}

struct Header {
    Platform::RectTransform* rect;
    Platform::Text* levelLabel;
    Platform::Button* menuButton;
    Platform::Text* swapCount;
    Platform::Button* undoButton;
};

// A compact button of the header, its icon over a short word, so that two fit beside the title.
// `slot` counts from the right edge.
Platform::Button& HeaderButton(Platform::GameObject& header, const char* name, int slot, const char* text,
                               Assets::PictureIcon icon, float scale) {
    const float right = HeaderEdge + float(slot) * (HeaderButtonWidth + HeaderButtonGap);
    Platform::Button& button = MenuStyle::Button(
        header, name, {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {HeaderButtonWidth, HeaderButtonHeight}, {-right, 0}}, text,
        ButtonLook::Glass, scale);
    Platform::GameObject& object = button.GetGameObject();
    Platform::GameObject& label = *object.FindChild("Label");
    label.GetComponent<Platform::Text>()->FontSize = HeaderButtonTextSize;
    Platform::UiBuilder::Place(label, {{0, 0}, {1, 0}, {0.5f, 0}, {-16, 38}, {0, 12}});
    MenuStyle::Icon(object, "Icon", {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {HeaderIconSize, HeaderIconSize}, {0, -12}}, icon,
                    MenuStyle::TextColorOf(ButtonLook::Glass), scale);
    return button;
}

// One line of the title, stretched between the insets; `top` and `height` from the header's top.
Platform::Text& TitleLine(Platform::GameObject& header, const char* name, float top, float height, float size,
                          Platform::Color color) {
    Platform::Text& text = Platform::UiBuilder::Label(
        header, name, {{0, 1}, {1, 1}, {0.5f, 1}, {-2 * TitleInset, height}, {0, -top}}, "", size, color, true);
    text.Wrap = false;
    return text;
}

Header BuildHeader(Platform::GameObject& canvas, float scale) {
    const Platform::UiLayout headerLayout{{0, 1}, {1, 1}, {0.5f, 1}, {0, GameScene::HeaderHeight}, {}};
    Platform::Image& header = Platform::UiBuilder::Image(canvas, "Header", headerLayout, HeaderBar);
    header.RaycastTarget = false;
    Platform::GameObject& object = header.GetGameObject();
    object.AddComponent<Engine::SafeAreaAdjuster>();
    // The level's name over the swap count, the pair centred in the row.
    Platform::Text& label = TitleLine(object, "LevelLabel", 14, 72, LevelLabelSize, Palette::InkOnDark);
    Platform::Text& count =
        TitleLine(object, "SwapCount", 86, 48, SwapCountSize, MenuStyle::WithAlpha(Palette::InkOnDark, 0.72f));
    Platform::Button& menu = HeaderButton(object, "MenuButton", 0, "Menu", Assets::PictureIcon::Menu, scale);
    Platform::Button& undo = HeaderButton(object, "UndoButton", 1, "Undo", Assets::PictureIcon::Back, scale);
    undo.GetGameObject().AddComponent<Platform::CanvasGroup>();
    return {object.GetComponent<Platform::RectTransform>(), &label, &menu, &count, &undo};
}

// The level's grade on a tab that hangs from the middle of the header, clear of the title.
Engine::GradeMark& GradeTab(Platform::GameObject& header, float scale) {
    Platform::Image& tab = Platform::UiBuilder::Image(
        header, "GradeTab", {{0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {GradeTabWidth, 2 * GradeTabDrop}, {}},
        Platform::Color::White());
    tab.Picture = Assets::Pictures::RoundedRect(GradeTabWidth, 2 * GradeTabDrop, GradeTabDrop * 0.8f, HeaderBar, scale);
    tab.RaycastTarget = false;
    Engine::GradeMark& mark =
        GradeMarkView::Build(tab.GetGameObject(), {{0, 0}, {1, 0.5f}, {0.5f, 0.5f}, {}, {0, 2}}, GradeHexSize,
                             Palette::Highlight, MenuStyle::WithAlpha(Palette::InkOnDark, 0.25f), scale);
    mark.Shown = &tab.GetGameObject();
    return mark;
}

struct Board {
    Game::HexGridContainer* container;
    Game::HexGrid* grid;
};

Board BuildBoard(Platform::Scene& scene, Platform::RectTransform& headerRect) {
    Platform::GameObject& containerObject = scene.CreateObject("HexGridContainer");
    Platform::GameObject& gridObject = containerObject.CreateChild("HexGrid");
    auto& animator = gridObject.AddComponent<Platform::Animator>(BoardPulse());
    // Off until the level is solved, so that it writes no scale over a fresh board.
    animator.SetEnabled(false);
    auto& grid = gridObject.AddComponent<Game::HexGrid>();
    auto& container = containerObject.AddComponent<Game::HexGridContainer>();
    container.HexGrid = grid;
    container.HeaderRect = headerRect;
    return {&container, &grid};
}

// A faded full-screen layer: the object fades as a whole.
Platform::GameObject& Layer(Platform::GameObject& canvas, const char* name,
                            std::shared_ptr<const Platform::AnimatorController> animation) {
    Platform::GameObject& object = Platform::UiBuilder::Element(canvas, name, Platform::UiLayout::Fill());
    object.AddComponent<Platform::CanvasGroup>().SetAlpha(0);
    object.AddComponent<Platform::Animator>(std::move(animation));
    return object;
}

// The results share the room right of the badge, the time in its left half and the best in its
// right half.
Platform::Text& ResultLabel(Platform::GameObject& banner, const char* name, float from, float to) {
    const float left = 2 * BadgeInset + BadgeSize;
    const float width = BannerWidth - left - BadgeInset;
    Platform::Text& text = Platform::UiBuilder::Label(
        banner, name, {{0, 0}, {0, 0}, {0, 0}, {width * (to - from), 80}, {left + width * from, 36}}, "", ResultSize,
        Palette::Muted, true);
    text.Wrap = false;
    return text;
}

Platform::UiLayout BadgeLayout(float size) {
    return {{0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {size, size}, {BadgeInset + BadgeSize / 2, 0}};
}

// Over the check badge, for a level solved within its par without a hint: a gold medal with a
// star and a "Perfect!" ribbon across its foot. It stays inside the banner, so no cell of the
// board is covered by it.
Platform::GameObject& PerfectMark(Platform::GameObject& banner, float scale) {
    Platform::GameObject& mark = Platform::UiBuilder::Element(banner, "Perfect", BadgeLayout(MedalSize));
    Platform::Image& medal = mark.AddComponent<Platform::Image>();
    medal.Picture = Assets::Pictures::Circle(MedalSize, Palette::Highlight, scale);
    medal.RaycastTarget = false;
    MenuStyle::Icon(mark, "Star", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {66, 66}, {0, 16}},
                    Assets::PictureIcon::Star, Platform::Color::White(), scale);
    Platform::GameObject& ribbon = Platform::UiBuilder::Element(
        mark, "Ribbon", {{0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {RibbonWidth, RibbonHeight}, {0, 10}});
    MenuStyle::Sliced(
        ribbon, Assets::Pictures::RoundedRect(RibbonHeight + 8, RibbonHeight, RibbonHeight / 2, Palette::Coral, scale),
        RibbonHeight / 2, scale)
        .RaycastTarget = false;
    Platform::UiBuilder::Label(ribbon, "Label", Platform::UiLayout::Fill(), "Perfect!", 28, Platform::Color::White(),
                               true)
        .Wrap = false;
    mark.SetActive(false);
    return mark;
}

// A tag on the banner's top edge, clear of the title, for a solve that earned a hint.
Platform::GameObject& EarnedHintMark(Platform::GameObject& banner, float scale) {
    Platform::GameObject& tag = Platform::UiBuilder::Element(
        banner, "EarnedHint", {{1, 1}, {1, 1}, {1, 0.5f}, {EarnedTagWidth, EarnedTagHeight}, {-BannerRadius, 0}});
    MenuStyle::Sliced(tag,
                      Assets::Pictures::RoundedRect(EarnedTagHeight + 8, EarnedTagHeight, EarnedTagHeight / 2,
                                                    Palette::Accent, scale),
                      EarnedTagHeight / 2, scale)
        .RaycastTarget = false;
    Platform::Text& text = Platform::UiBuilder::Label(tag, "Label", Platform::UiLayout::Fill(), "+1 hint", 34,
                                                      Platform::Color::White(), true);
    text.Wrap = false;
    text.RaycastTarget = false;
    tag.SetActive(false);
    return tag;
}

FinishedLayer& BuildFinishedLayer(Platform::GameObject& canvas, float scale) {
    Platform::GameObject& object = Layer(canvas, "FinishedLayer", FinishedAnimation());
    object.AddComponent<Engine::SafeAreaAdjuster>();
    object.GetComponent<Platform::CanvasGroup>()->BlocksRaycasts = false;
    Platform::GameObject& banner =
        Platform::UiBuilder::Element(object, "Banner",
                                     {{0.5f, 1},
                                      {0.5f, 1},
                                      {0.5f, 0.5f},
                                      {BannerWidth, BannerHeight},
                                      {0, -GameScene::HeaderHeight - 40 - BannerHeight / 2}});
    Platform::Image& card = MenuStyle::Sliced(
        banner, Assets::Pictures::RoundedRect(2 * BannerRadius + 8, BannerHeight, BannerRadius, Palette::Panel, scale),
        BannerRadius, scale);
    card.RaycastTarget = false;
    Platform::Image& badge =
        Platform::UiBuilder::Image(banner, "Badge", BadgeLayout(BadgeSize), Platform::Color::White());
    badge.Picture = Assets::Pictures::Circle(BadgeSize, Palette::Accent, scale);
    badge.RaycastTarget = false;
    MenuStyle::Icon(badge.GetGameObject(), "Check", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {68, 68}, {}},
                    Assets::PictureIcon::Check, Platform::Color::White(), scale);
    const float textLeft = 2 * BadgeInset + BadgeSize;
    Platform::Text& title = Platform::UiBuilder::Label(
        banner, "Title", {{0, 1}, {1, 1}, {0, 1}, {-textLeft - BadgeInset, 110}, {textLeft, -24}}, "Solved!",
        MenuStyle::HeadingSize, Palette::Ink, true);
    title.RaycastTarget = false;
    auto& layer = object.AddComponent<FinishedLayer>();
    layer.TimeLabel = ResultLabel(banner, "Time", 0, 0.5f);
    layer.BestLabel = ResultLabel(banner, "Best", 0.5f, 1);
    layer.PerfectMark = &PerfectMark(banner, scale);
    layer.EarnedHintMark = &EarnedHintMark(banner, scale);
    object.SetActive(false);
    return layer;
}

NextLevelButton& BuildNextLevelButton(Platform::GameObject& canvas, Game::GameController& controller, float scale) {
    Platform::Button& button = MenuStyle::Button(
        canvas, "NextLevelButton", {{0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {NextWidth, NextHeight}, {0, NextBottom}},
        "Next", ButtonLook::Primary, scale);
    Platform::GameObject& object = button.GetGameObject();
    object.AddComponent<Engine::SafeAreaAdjuster>();
    object.AddComponent<Platform::CanvasGroup>();
    object.AddComponent<Platform::Animator>(NextLevelAnimation());
    auto& next = object.AddComponent<NextLevelButton>();
    const float width = 2 * MenuStyle::ButtonRadius + 8;
    next.NextLevelSprite = object.GetComponent<Platform::Image>()->Picture;
    next.LastLevelSprite = Assets::Pictures::Button(width, NextHeight, MenuStyle::ButtonRadius, Palette::Accent, scale);
    next.Label = object.FindChild("Label")->GetComponent<Platform::Text>();
    Bind(button, controller, &Game::GameController::OnNextLevelClick);
    object.SetActive(false);
    return next;
}

MenuBar& BuildMenuBar(Platform::GameObject& canvas, float scale) {
    Platform::GameObject& object = Layer(canvas, "MenuBar", MenuBarAnimation());
    auto& menuBar = object.AddComponent<MenuBar>();

    // Behind the panel: dims the board and closes the menu when touched.
    Platform::Image& backdrop = Platform::UiBuilder::Image(object, "Backdrop", Platform::UiLayout::Fill(),
                                                           MenuStyle::WithAlpha(Palette::Dim, 0.55f));
    Bind(backdrop.GetGameObject().AddComponent<Platform::Button>(), menuBar, &MenuBar::OnBackDropClick);

    const float top = GameScene::HeaderHeight + 40;
    Platform::GameObject& panel = Platform::UiBuilder::Element(
        object, "Panel", {{0, 1}, {1, 1}, {0.5f, 1}, {-2 * MenuStyle::SideMargin - 60, MenuPanelHeight}, {0, -top}});
    panel.AddComponent<Engine::SafeAreaAdjuster>();
    MenuStyle::Card(panel, scale);
    Platform::UiBuilder::Label(panel, "Title", {{0, 1}, {1, 1}, {0.5f, 0.5f}, {0, 110}, {0, -90}}, "Paused",
                               MenuStyle::HeadingSize, Palette::Ink, true);
    struct Entry {
        const char* name;
        const char* text;
        ButtonLook look;
        Assets::PictureIcon icon;
        void (MenuBar::*click)();
    };
    const Entry entries[] = {
        {"ResumeButton", "Resume", ButtonLook::Primary, Assets::PictureIcon::Play, &MenuBar::OnResumeClick},
        {"RestartButton", "Restart", ButtonLook::Soft, Assets::PictureIcon::Back, &MenuBar::OnRestartClick},
        {"SettingsButton", "Settings", ButtonLook::Soft, Assets::PictureIcon::Settings, &MenuBar::OnSettingsClick},
        {"MainMenuButton", "Main Menu", ButtonLook::Soft, Assets::PictureIcon::Home, &MenuBar::OnMainMenuClick},
    };
    float y = -200;
    for (const Entry& entry : entries) {
        Platform::Button& button = MenuStyle::Button(
            panel, entry.name, {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {660, MenuButtonRowHeight - 20}, {0, y}}, entry.text,
            entry.look, scale, entry.icon);
        Bind(button, menuBar, entry.click);
        if (entry.click == &MenuBar::OnRestartClick) button.GetGameObject().AddComponent<Platform::CanvasGroup>();
        y -= MenuButtonRowHeight;
    }
    object.SetActive(false);
    return menuBar;
}

Platform::GameObject& BuildLoadError(Platform::GameObject& canvas, Game::GameController& controller, float scale) {
    Platform::GameObject& object = Platform::UiBuilder::Element(
        canvas, "LoadError", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {860, 520}, {0, -GameScene::HeaderHeight / 2}});
    MenuStyle::Card(object, scale);
    Platform::UiBuilder::Label(object, "Title", {{0, 1}, {1, 1}, {0.5f, 0.5f}, {0, 110}, {0, -90}}, "Level unavailable",
                               MenuStyle::HeadingSize, Palette::Ink, true);
    Platform::UiBuilder::Label(object, "Message", {{0, 1}, {1, 1}, {0.5f, 1}, {-120, 150}, {0, -150}},
                               "This level could not be loaded. Please pick another one.", MenuStyle::BodySize,
                               Palette::Muted);
    Platform::Button& back =
        MenuStyle::Button(object, "LevelMenuButton", {{0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {560, 140}, {0, 110}},
                          "Level Menu", ButtonLook::Primary, scale, Assets::PictureIcon::Levels);
    Bind(back, controller, &Game::GameController::OnLevelMenuClick);
    object.SetActive(false);
    return object;
}

}  // namespace

void GameScene::Build(Platform::Scene& scene) {
    BuildCamera(scene);
    // The board draws what the stored colour-blind setting says from its first frame on.
    BoardTemplates::Build(scene, BoardTemplates::PixelsPerUnit()).ShowPathMarks =
        Game::ColorBlindMarks(Platform::Services::Preferences()).IsOn();
    Platform::GameObject& canvas = scene.CreateObject("Canvas");
    // A turned phone keeps the header and the buttons at the size they had upright.
    Platform::Canvas& canvasScale = canvas.AddComponent<Platform::Canvas>();
    canvasScale.UiScaleMode = Platform::Canvas::ScaleMode::ScaleWithShorterSide;
    canvasScale.ReferenceResolution.x = Game::GridContainerLayout::InterfaceShortSide;
    const float scale = MenuStyle::PictureScale(canvas);
    const Header header = BuildHeader(canvas, scale);
    const Board board = BuildBoard(scene, *header.rect);

    Platform::GameObject& controllers = scene.CreateObject("Controllers");
    auto& controller = controllers.AddComponent<Game::GameController>();
    auto& swap = controllers.AddComponent<Game::SwapController>();
    auto& touch = controllers.AddComponent<Game::TouchController>();
    auto& undo = controllers.AddComponent<Game::UndoController>();
    controllers.AddComponent<Game::DragThresholdRecalculator>();
    swap.GameController = controller;
    swap.HexGrid = board.grid;
    touch.GameController = controller;
    touch.HexGridContainer = &board.container->GetGameObject();
    touch.HexGrid = board.grid;
    touch.SwapController = swap;

    controller.HexGridContainer = board.container;
    controller.TouchController = touch;
    controller.HexGrid = board.grid;
    controller.LevelLabel = header.levelLabel;
    controller.GradeMark = &GradeTab(header.rect->GetGameObject(), scale);
    controller.FinishedLayer = BuildFinishedLayer(canvas, scale);
    controller.NextLevelButton = BuildNextLevelButton(canvas, controller, scale);
    board.container->FinishCardRect =
        controller.FinishedLayer->GetGameObject().FindChild("Banner")->GetComponent<Platform::RectTransform>();
    board.container->NextButtonRect = controller.NextLevelButton->GetComponent<Platform::RectTransform>();
    auto& finishPlacement = controllers.AddComponent<Game::MenuBar::FinishPlacement>();
    finishPlacement.Card = board.container->FinishCardRect;
    finishPlacement.NextButton = board.container->NextButtonRect;
    finishPlacement.HeaderHeight = HeaderHeight;
    controller.FinishPlacement = finishPlacement;
    controller.LoadErrorPanel = &BuildLoadError(canvas, controller, scale);
    Bind(*header.menuButton, controller, &Game::GameController::OnMenuButtonClick);
    controller.UndoController = undo;
    undo.GameController = controller;
    undo.SwapController = swap;
    undo.TouchController = touch;
    undo.HexGrid = board.grid;
    undo.UndoButton = header.undoButton;
    undo.SwapCountLabel = header.swapCount;
    undo.LevelLabel = header.levelLabel;
    Bind(*header.undoButton, undo, &Game::UndoController::OnUndoClick);

    Game::Hint::HintButton& hintButton = HintViews::Button(header.rect->GetGameObject(), scale);
    auto& hints = scene.CreateObject("HintController").AddComponent<Game::Hint::HintController>();
    hints.HintButton = hintButton;
    hints.HexGrid = board.grid;
    hints.GameController = controller;
    hints.TouchController = touch;
    hints.SwapController = swap;
    Bind(*hintButton.GetGameObject().GetComponent<Platform::Button>(), hints, &Game::Hint::HintController::OnHintClick);

    auto& tutorial = scene.CreateObject("TutorialController").AddComponent<Game::Tutorial::TutorialController>();
    tutorial.SetEnabled(false);
    tutorial.GameController = controller;
    tutorial.TouchController = touch;
    tutorial.TutorialText = HintViews::TutorialText(canvas);
    tutorial.TutorialFinger = HintViews::Finger(canvas, scale);
    tutorial.HintButton = hintButton.GetGameObject().GetComponent<Platform::RectTransform>();
    tutorial.Canvas = canvas.GetComponent<Platform::Canvas>();
    tutorial.HexGrid = board.grid;
    tutorial.HintController = hints;
    hints.TutorialController = tutorial;
    touch.TutorialController = tutorial;
    controller.TutorialController = tutorial;

    MenuBar& menuBar = BuildMenuBar(canvas, scale);
    controller.MenuBar = menuBar;
    menuBar.UndoController = undo;
    undo.RestartButton = menuBar.GetGameObject().FindChild("Panel/RestartButton")->GetComponent<Platform::Button>();
    Engine::Dialog::DialogBackdrop& backdrop = DialogViews::Backdrop(canvas);
    menuBar.SettingsDialog = DialogViews::Settings(canvas, backdrop);
    HintViews::Dialogs(canvas, backdrop, hints, scale);
}

}  // namespace Scenes
