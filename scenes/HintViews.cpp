#include "scenes/HintViews.h"

#include "assets/Pictures.h"
#include "hints/HintButton.h"
#include "hints/HintController.h"
#include "hints/HintInstructionDialog.h"
#include "hints/HintRewardDialog.h"
#include "hints/NoAdDialog.h"
#include "hints/NoHintsLeftDialog.h"
#include "hints/TutorialFinger.h"
#include "menus/DialogBackdrop.h"
#include "menus/SafeAreaAdjuster.h"
#include "platform/ads/AdSdk.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "scenes/DialogAnimations.h"
#include "scenes/FingerPicture.h"
#include "scenes/MenuStyle.h"
#include "scenes/Palette.h"

namespace Scenes {

namespace {
constexpr float PanelWidth = 860;
constexpr float PanelHeight = 700;
// Room for the second button under the message.
constexpr float OfferPanelHeight = 860;
constexpr float CountSize = 48;
constexpr float TextSize = 54;
constexpr float CircleDiameter = 130;
constexpr float CircleThickness = 12;

struct DialogText {
    const char* name;
    Assets::PictureIcon icon;
    const char* title;
    const char* message;
};

// A cream card with an icon, a title and a message; the buttons are added by the caller.
template <class Dialog>
Dialog& HintDialog(Platform::GameObject& canvas, Engine::Dialog::DialogBackdrop& backdrop, const DialogText& text,
                   float scale, Platform::GameObject*& panel, float height = PanelHeight) {
    Platform::GameObject& object = Platform::UiBuilder::Element(canvas, text.name, Platform::UiLayout::Fill());
    object.AddComponent<Engine::SafeAreaAdjuster>();
    object.AddComponent<Platform::CanvasGroup>().SetAlpha(0);
    object.AddComponent<Platform::Animator>(DialogAnimations::Dialog("Dialog", "Panel"));
    auto& dialog = object.AddComponent<Dialog>();
    dialog.DialogBackdrop = &backdrop;
    panel = &Platform::UiBuilder::Element(object, "Panel",
                                          {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {PanelWidth, height}, {}});
    MenuStyle::Card(*panel, scale);
    MenuStyle::Icon(*panel, "Icon", {{0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {120, 120}, {0, -120}}, text.icon,
                    Palette::Highlight, scale);
    Platform::UiBuilder::Label(*panel, "Title", {{0, 1}, {1, 1}, {0.5f, 0.5f}, {0, 110}, {0, -250}}, text.title,
                               MenuStyle::HeadingSize, Palette::Ink, true);
    Platform::Text& message =
        Platform::UiBuilder::Label(*panel, "Message", {{0, 1}, {1, 1}, {0.5f, 1}, {-140, 180}, {0, -320}}, text.message,
                                   MenuStyle::BodySize, Palette::Muted);
    message.LineSpacing = 1.2f;
    object.SetActive(false);
    return dialog;
}

Platform::Button& DialogButton(Platform::GameObject& panel, const char* name, const char* label, ButtonLook look,
                               float y, float scale) {
    return MenuStyle::Button(panel, name, {{0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {560, 140}, {0, y}}, label, look, scale);
}

// A dialog that only tells something: one button closes it.
template <class Dialog>
Dialog& MessageDialog(Platform::GameObject& canvas, Engine::Dialog::DialogBackdrop& backdrop, const DialogText& text,
                      float scale) {
    Platform::GameObject* panel = nullptr;
    Dialog& dialog = HintDialog<Dialog>(canvas, backdrop, text, scale, panel);
    auto* target = &dialog;
    DialogButton(*panel, "OkButton", "OK", ButtonLook::Primary, 110, scale).OnClick.AddListener([target] {
        target->Close();
    });
    return dialog;
}
}  // namespace

Game::Hint::HintButton& HintViews::Button(Platform::GameObject& header, float scale) {
    Platform::Button& button = MenuStyle::Button(header, "HintButton",
                                                 {{0, 0.5f},
                                                  {0, 0.5f},
                                                  {0.5f, 0.5f},
                                                  {ButtonWidth, ButtonHeight},
                                                  {MenuStyle::SideMargin - 20 + ButtonWidth / 2, 0}},
                                                 "0", ButtonLook::Glass, scale, Assets::PictureIcon::Hint);
    Platform::GameObject& object = button.GetGameObject();
    auto* count = object.FindChild("Label")->GetComponent<Platform::Text>();
    count->FontSize = CountSize;
    auto& hintButton = object.AddComponent<Game::Hint::HintButton>();
    hintButton.CountText = count;
    return hintButton;
}

void HintViews::Dialogs(Platform::GameObject& canvas, Engine::Dialog::DialogBackdrop& backdrop,
                        Game::Hint::HintController& controller, float scale) {
    using namespace Game::Hint;
    controller.HintInstructionDialog = MessageDialog<HintInstructionDialog>(
        canvas, backdrop,
        {"HintInstructionDialog", Assets::PictureIcon::Hint, "Select a hex first",
         "Touch a hex, then press the hint button: the hex that belongs there moves in and is locked."},
        scale);
    controller.HintRewardDialog = MessageDialog<HintRewardDialog>(
        canvas, backdrop,
        {"HintRewardDialog", Assets::PictureIcon::Star, "3 hints added", "Thank you for watching. Enjoy the puzzles!"},
        scale);
    controller.NoAdDialog =
        MessageDialog<NoAdDialog>(canvas, backdrop,
                                  {"NoAdDialog", Assets::PictureIcon::Close, "No video right now",
                                   "There is no video to watch at the moment. Please try again a little later."},
                                  scale);

    // Without an ad network the dialog only says how far off the next earned hint is.
    if (!Platform::AdSdk::Network()) {
        NoHintsLeftDialog& noHints = MessageDialog<NoHintsLeftDialog>(
            canvas, backdrop, {"NoHintsLeftDialog", Assets::PictureIcon::Hint, "No hints left", ""}, scale);
        controller.NoHintsLeftMessage =
            noHints.GetGameObject().FindChild("Panel")->FindChild("Message")->GetComponent<Platform::Text>();
        controller.NoHintsLeftDialog = noHints;
        return;
    }
    Platform::GameObject* panel = nullptr;
    NoHintsLeftDialog& noHints = HintDialog<NoHintsLeftDialog>(
        canvas, backdrop,
        {"NoHintsLeftDialog", Assets::PictureIcon::Hint, "No hints left", "Watch a short video to get 3 more hints."},
        scale, panel, OfferPanelHeight);
    auto* target = &controller;
    DialogButton(*panel, "WatchButton", "Watch video", ButtonLook::Primary, 270, scale).OnClick.AddListener([target] {
        target->WatchRewardedAd();
    });
    auto* dialog = &noHints;
    DialogButton(*panel, "CloseButton", "Not now", ButtonLook::Soft, 110, scale).OnClick.AddListener([dialog] {
        dialog->Close();
    });
    controller.NoHintsLeftDialog = noHints;
}

Platform::Text& HintViews::TutorialText(Platform::GameObject& canvas) {
    Platform::Text& text =
        Platform::UiBuilder::Label(canvas, "TutorialText", {{0, 0}, {1, 0}, {0.5f, 0}, {-120, 220}, {0, 60}}, "",
                                   TextSize, Palette::InkOnDark, true);
    text.Wrap = true;
    text.LineSpacing = 1.15f;
    text.RaycastTarget = false;
    text.GetGameObject().SetActive(false);
    return text;
}

// The circle lies under the hand; the hand's pivot is its fingertip, at the finger's position.
Game::Tutorial::TutorialFinger& HintViews::Finger(Platform::GameObject& canvas, float scale) {
    Platform::GameObject& object =
        Platform::UiBuilder::Element(canvas, "TutorialFinger", {{0, 0}, {0, 0}, {0.5f, 0.5f}, {0, 0}, {}});
    Platform::Image& circle = Platform::UiBuilder::Image(
        object, "Circle", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {CircleDiameter, CircleDiameter}, {}},
        Platform::Color::White());
    circle.Picture = Assets::Pictures::Ring(CircleDiameter, CircleThickness, Palette::Highlight, scale);
    circle.RaycastTarget = false;
    Platform::Image& hand = Platform::UiBuilder::Image(
        object, "Hand",
        {{0.5f, 0.5f}, {0.5f, 0.5f}, FingerPicture::TipPivot, {FingerPicture::Width, FingerPicture::Height}, {0, -6}},
        Platform::Color::White());
    hand.Picture = FingerPicture::Draw(scale);
    hand.RaycastTarget = false;
    auto& finger = object.AddComponent<Game::Tutorial::TutorialFinger>();
    object.SetActive(false);
    return finger;
}

}  // namespace Scenes
