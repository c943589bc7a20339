#include "scenes/AdObjects.h"

#include <memory>

#include "ads/AdProvider.h"
#include "ads/InterstitialAdDisplayer.h"
#include "ads/InterstitialBackground.h"
#include "ads/UmpConsent.h"
#include "platform/Services.h"
#include "platform/ads/LocalAdSdk.h"
#include "platform/ads/PlacementAdSdk.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiBuilder.h"
#include "scenes/Palette.h"
#include "settings/AppSettings.h"

namespace Scenes {

namespace {
using Engine::Ad::InterstitialBackground;

// Above every screen and dialog, below the ad itself.
constexpr int coverSortOrder = 20000;
constexpr float coverFadeSeconds = 0.3f;

std::shared_ptr<Platform::AnimatorController> CoverAnimations() {
    auto controller = std::make_shared<Platform::AnimatorController>();
    controller->AddState(InterstitialBackground::IdleState, 0);
    controller->AddState(InterstitialBackground::ShowState, coverFadeSeconds)
        .AnimateAlpha("", {{0, 0}, {coverFadeSeconds, 1, Platform::Ease::OutQuad}});
    controller->AddState(InterstitialBackground::HideState, coverFadeSeconds)
        .AnimateAlpha("", {{0, 1}, {coverFadeSeconds, 0, Platform::Ease::InQuad}});
    controller->AddTransition(InterstitialBackground::IdleState, InterstitialBackground::ShowState, "Show");
    controller->AddTransition(InterstitialBackground::IdleState, InterstitialBackground::HideState, "Hide");
    controller->AddEndTransition(InterstitialBackground::ShowState, InterstitialBackground::IdleState);
    controller->AddEndTransition(InterstitialBackground::HideState, InterstitialBackground::IdleState);
    return controller;
}

InterstitialBackground& BuildCover(Platform::Scene& scene) {
    Platform::GameObject& cover = scene.CreateObject("InterstitialBackground");
    cover.AddComponent<Platform::Canvas>().SetSortOrder(coverSortOrder);
    cover.AddComponent<Platform::CanvasGroup>().SetAlpha(0);
    Platform::UiBuilder::Image(cover, "Backdrop", Platform::UiLayout::Fill(), Palette::BackgroundDeep);
    Platform::UiBuilder::Label(cover, "Caption", {.size = {900, 100}, .position = {}}, "Advertisement", 40,
                               Palette::InkOnDark.WithAlpha(0.6f));
    cover.AddComponent<Platform::Animator>(CoverAnimations());
    auto& background = cover.AddComponent<InterstitialBackground>();
    cover.SetActive(false);
    return background;
}

void BuildDisplayer(Platform::Scene& scene, Engine::Ad::AdProvider& adProvider, InterstitialBackground& cover) {
    const Engine::AppSettings& settings = Engine::AppSettings::Current();
    auto& displayer = scene.CreateObject("InterstitialAdDisplayer").AddComponent<Engine::Ad::InterstitialAdDisplayer>();
    displayer.AdProvider = &adProvider;
    displayer.InterstitialBackground = &cover;
    displayer.LevelsSolvedTotalRequired = settings.levelsSolvedTotalRequired;
    displayer.LevelsSolvedInSessionRequired = settings.levelsSolvedInSessionRequired;
    displayer.RequiredSecondsBetweenAds = settings.requiredSecondsBetweenAds;
    displayer.LevelsToShowAd = settings.levelsToShowAd;
    displayer.SecondsToShowAd = settings.secondsToShowAd;
}

// The network the settings chose; with none, nothing stands behind the ad interfaces.
void InstallAdNetwork(Platform::Scene& scene) {
    const Engine::AppSettings& settings = Engine::AppSettings::Current();
    switch (settings.adNetwork) {
        case Engine::AdNetworkChoice::Test:
            scene.CreateObject("AdSdk").AddComponent<Platform::LocalAdSdk>();
            break;
        case Engine::AdNetworkChoice::Placement:
            scene.CreateObject("AdSdk").AddComponent<Platform::PlacementAdSdk>(settings.placement);
            break;
        case Engine::AdNetworkChoice::None:
            break;
    }
}
}  // namespace

void AdObjects::Build(Platform::Scene& scene) {
    scene.CreateObject("UmpConsent").AddComponent<Engine::UmpConsent::UmpConsent>();
    auto& adProvider = scene.CreateObject("AdProvider").AddComponent<Engine::Ad::AdProvider>();
    BuildDisplayer(scene, adProvider, BuildCover(scene));
    // Last of these: objects go in the reverse order of their creation, so the test network's
    // thread has stopped before the ad provider and the executor its callbacks reach are gone.
    InstallAdNetwork(scene);
}

}  // namespace Scenes
