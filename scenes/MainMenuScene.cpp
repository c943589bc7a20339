#include "scenes/MainMenuScene.h"

#include <string>

#include "ads/UmpConsent.h"
#include "menus/AboutPanel.h"
#include "menus/AboutPanelPointerClickHandler.h"
#include "menus/AskForRateDialog.h"
#include "menus/MainMenuController.h"
#include "menus/SafeAreaAdjuster.h"
#include "menus/SettingsDialog.h"
#include "menus/StoreLinks.h"
#include "platform/Ref.h"
#include "platform/ads/AdSdk.h"
#include "platform/ui/Button.h"
#include "scenes/AskForRateDialogView.h"
#include "scenes/DailyPanelView.h"
#include "scenes/DialogViews.h"
#include "scenes/MenuStyle.h"
#include "scenes/Palette.h"
#include "scenes/TitleEmblem.h"
#include "settings/AppSettings.h"

namespace Scenes {

namespace {
using MainMenu::MainMenuController;
using Platform::Text;

constexpr float emblemSize = 300;
constexpr float buttonWidth = 760;
constexpr float smallButtonWidth = 370;
constexpr float aboutWidth = 900;
constexpr float aboutHeight = 1100;
constexpr float aboutLinkStep = 105;

void Bind(Platform::Button& button, MainMenuController& controller, void (MainMenuController::*click)()) {
    button.OnClick.AddListener([&controller, click] { (controller.*click)(); });
}

// The emblem, the name drawn over a soft shadow, and a line that says what the game is.
void BuildTitle(Platform::GameObject& parent, float y, float scale) {
    Platform::GameObject& title =
        Platform::UiBuilder::Element(parent, "Title", {{0, 0}, {1, 0}, {0.5f, 0.5f}, {0, 600}, {0, y}});
    Platform::Image& emblem = Platform::UiBuilder::Image(
        title, "Emblem", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {emblemSize, emblemSize}, {0, 210}},
        Platform::Color::White());
    emblem.Picture = TitleEmblem::Picture(emblemSize, scale);
    emblem.RaycastTarget = false;
    const Platform::UiLayout name{{0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 220}, {0, -20}};
    Platform::UiLayout shadow = name;
    shadow.position.y -= 10;
    Platform::UiBuilder::Label(title, "Shadow", shadow, "Quillora", MenuStyle::TitleSize,
                               MenuStyle::WithAlpha(Palette::Dim, 0.45f), true);
    Platform::UiBuilder::Label(title, "Name", name, "Quillora", MenuStyle::TitleSize, Palette::InkOnDark, true);
    Platform::UiBuilder::Label(title, "Tagline", {{0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 80}, {0, -160}},
                               "Swap the tiles. Join the lines.", MenuStyle::BodySize,
                               MenuStyle::WithAlpha(Palette::InkOnDark, 0.72f));
}

Platform::GameObject& BuildButtons(Platform::GameObject& parent, MainMenuController& controller, float y, float scale) {
    Platform::GameObject& buttons = Platform::UiBuilder::Element(
        parent, "MenuButtons", {{0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {buttonWidth, 560}, {0, y}});
    Platform::Button& start =
        MenuStyle::Button(buttons, "StartButton", {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {buttonWidth, 176}, {}},
                          MainMenuScene::StartLabel, ButtonLook::Primary, scale, Assets::PictureIcon::Play);
    start.GetGameObject().FindChild("Label")->GetComponent<Text>()->FontSize = 64;
    Platform::Button& levels =
        MenuStyle::Button(buttons, "LevelsButton", {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {buttonWidth, 150}, {0, -212}},
                          "Levels", ButtonLook::Secondary, scale, Assets::PictureIcon::Levels);
    const float side = (buttonWidth - smallButtonWidth) / 2;
    Platform::Button& settings = MenuStyle::Button(
        buttons, "SettingsButton", {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {smallButtonWidth, 140}, {-side, -398}},
        "Settings", ButtonLook::Glass, scale);
    Platform::Button& about = MenuStyle::Button(
        buttons, "AboutButton", {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {smallButtonWidth, 140}, {side, -398}}, "About",
        ButtonLook::Glass, scale);
    Bind(start, controller, &MainMenuController::OnStartGameClick);
    Bind(levels, controller, &MainMenuController::OnLevelsClick);
    Bind(settings, controller, &MainMenuController::OnSettingsClick);
    Bind(about, controller, &MainMenuController::OnAboutClick);
    controller.StartGameButtonLabel = start.GetGameObject().FindChild("Label")->GetComponent<Text>();
    return buttons;
}

// One link of the about panel, a line of its own that opens its address when clicked.
void AboutLink(Platform::GameObject& panel, const char* name, const char* id, const char* text, float y) {
    Text& label =
        Platform::UiBuilder::Label(panel, name, {{0, 1}, {1, 1}, {0.5f, 0.5f}, {-120, 96}, {0, y}},
                                   std::string("<link=\"") + id + "\">" + text + "</link>", 50, Palette::Accent, true);
    label.LinkColor = Platform::Color::FromRgb(0x1F7F74);
    label.RaycastTarget = true;
    label.GetGameObject().AddComponent<MainMenu::AboutPanelPointerClickHandler>();
}

MainMenu::AboutPanel& BuildAboutPanel(Platform::GameObject& parent, MainMenuController& controller, float y,
                                      float scale) {
    Platform::GameObject& object = Platform::UiBuilder::Element(
        parent, "AboutPanel", {{0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {aboutWidth, aboutHeight}, {0, y}});
    MenuStyle::Card(object, scale);
    Platform::UiBuilder::Label(object, "Heading", {{0, 1}, {1, 1}, {0.5f, 0.5f}, {0, 120}, {0, -100}}, "About",
                               MenuStyle::HeadingSize, Palette::Ink, true);
    Text& body =
        Platform::UiBuilder::Label(object, "Body", {{0, 1}, {1, 1}, {0.5f, 1}, {-140, 280}, {0, -180}},
                                   "Quillora is a calm puzzle of hexagons and lines. Swap two tiles at a time until "
                                   "every line runs on unbroken into its neighbour.",
                                   MenuStyle::BodySize, Palette::Muted);
    body.LineSpacing = 1.2f;
    // "More games" only where there is a page to show; the other links close up under it.
    float linkY = -520;
    if (MainMenu::StoreLinks::MoreGames(Engine::AppSettings::Current())) {
        AboutLink(object, "Games", "games", "More games", linkY);
        linkY -= aboutLinkStep;
    }
    AboutLink(object, "Policy", "policy", "Privacy policy", linkY);
    AboutLink(object, "Email", "email", "Contact us", linkY - aboutLinkStep);
    Platform::UiBuilder::Label(object, "Version", {{0, 0}, {1, 0}, {0.5f, 0.5f}, {0, 60}, {0, 240}},
                               std::string("Version ") + QUILLORA_VERSION, MenuStyle::SmallSize, Palette::Muted);
    Platform::Button& close =
        MenuStyle::Button(object, "Close", {{0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {520, 150}, {0, 110}}, "Close",
                          ButtonLook::Primary, scale);
    Bind(close, controller, &MainMenuController::OnAboutCloseClick);
    auto& panel = object.AddComponent<MainMenu::AboutPanel>();
    object.SetActive(false);
    return panel;
}

// The rate prompt waits for the consent flow to allow ads; without a consent component it never
// comes. Without an ad network there is no consent to wait for.
void GateRatePromptOnConsent(MainMenuController& controller) {
    if (!Platform::AdSdk::Network()) {
        controller.CanRequestAds = [] { return true; };
        return;
    }
    const Platform::Ref<Engine::UmpConsent::UmpConsent> consent = Engine::UmpConsent::UmpConsent::Get();
    if (!consent) return;
    controller.CanRequestAds = [consent] { return consent && consent->canRequestAds; };
}
}  // namespace

void MainMenuScene::Build(Platform::Scene& scene) {
    Platform::GameObject& canvas = MenuStyle::CreateCanvas(scene);
    const float scale = MenuStyle::PictureScale(canvas);
    MenuStyle::Background(canvas);
    auto& controller = scene.CreateObject("MainMenuController").AddComponent<MainMenuController>();

    Platform::GameObject& menu = Platform::UiBuilder::Element(canvas, "MainMenu", Platform::UiLayout::Fill());
    menu.AddComponent<Engine::SafeAreaAdjuster>();
    BuildTitle(menu, MenuStyle::HeightAt(canvas, 0.75f), scale);
    controller.MenuButtons = &BuildButtons(menu, controller, MenuStyle::HeightAt(canvas, 0.33f), scale);
    controller.AboutPanel = &BuildAboutPanel(menu, controller, MenuStyle::HeightAt(canvas, 0.33f), scale);
    // In the room under the buttons, which the about panel covers while it is up.
    DailyPanelView::Build(*controller.MenuButtons, controller, scale);

    Engine::Dialog::DialogBackdrop& backdrop = DialogViews::Backdrop(canvas);
    controller.SettingsDialog = &DialogViews::Settings(canvas, backdrop);
    controller.AskForRateDialog = &AskForRateDialogView::Build(canvas, backdrop);
    GateRatePromptOnConsent(controller);
}

}  // namespace Scenes
