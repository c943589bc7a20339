#include "app/ScreenRelayout.h"

#include "engine/GameEngine.h"
#include "platform/GameObject.h"
#include "platform/Runtime.h"
#include "platform/Screen.h"
#include "scenes/EngineScene.h"
#include "scenes/SafeAreaObjects.h"

namespace App {

void ScreenRelayout::Install(Platform::Runtime& runtime) {
    runtime.AddStageHandler(Platform::Runtime::Stage::FrameStart, [this, &runtime] { BeforeFrame(runtime); });
}

void ScreenRelayout::BeforeFrame(Platform::Runtime& runtime) {
    if (auto change = Platform::PageLayout::TakeChange()) _waiting = change;
    if (!_waiting || !Settled()) return;
    Apply(runtime, *_waiting);
    _waiting.reset();
}

// While the screen changes, or before the first, nothing is laid out: the next one is built at
// the new shape.
bool ScreenRelayout::Settled() {
    const Engine::GameEngine* engine = Engine::GameEngine::Get();
    return engine && !engine->Navigating() && engine->CurrentScene().IsLoaded();
}

void ScreenRelayout::Apply(Platform::Runtime& runtime, const Platform::PageLayout::Shape& shape) {
    if (Platform::Window* window = runtime.GetWindow()) {
        // A headless window is the screen itself, so its pictures keep the screen's size.
        if (window->Headless()) window->SetSize(shape.width, shape.height);
        window->SetScreenSize(shape.width, shape.height);
    }
    Platform::Screen::Set(shape.width, shape.height, Platform::Screen::Dpi());
    Platform::Screen::SetSafeArea(shape.safeArea);
    MeasureSafeAreaAgain(runtime);
    if (Engine::GameEngine* engine = Engine::GameEngine::Get()) engine->ScreenChanged();
}

// The safe area is measured once, when its object is made: a new one measures the new screen
// before the menu's panels are made again.
void ScreenRelayout::MeasureSafeAreaAgain(Platform::Runtime& runtime) {
    auto& scenes = runtime.Scenes();
    Platform::Scene* engineScene = scenes.Get(scenes.GetSceneByName(Scenes::EngineScene::Name));
    if (!engineScene) return;
    if (Platform::GameObject* measured = Platform::GameObject::Find("ScreenSafeArea"))
        Platform::GameObject::Destroy(*measured);
    Scenes::SafeAreaObjects::Build(*engineScene);
}

}  // namespace App
