#include "app/Application.h"

#include "app/AppIcon.h"
#include "app/MadeLevelQuestions.h"
#include "app/OfferedJobs.h"
#include "app/SceneScriptTargets.h"
#include "app/ScriptRunner.h"
#include "assets/Sounds.h"
#include "platform/DataDirectory.h"
#include "platform/DesktopFit.h"
#include "platform/LocalDate.h"
#include "platform/PreferencesStore.h"
#include "platform/Runtime.h"
#include "platform/Screen.h"
#include "platform/ScriptFeed.h"
#include "platform/ScriptParser.h"
#include "platform/Services.h"
#include "platform/Systems.h"
#include "platform/TextResources.h"
#include "platform/WindowGeometry.h"
#include "scenes/EngineScene.h"
#include "scenes/GameScene.h"
#include "scenes/SceneCatalog.h"
#include "scenes/TrailerScene.h"

namespace App {

namespace {
constexpr float defaultDpi = 160;
constexpr int windowIconPixels = 64;
}  // namespace

Application::Application(const Options& options)
    : _options(options),
      _settings(options.settingsFile ? Engine::AppSettings::Load(*options.settingsFile)
                                     : Engine::AppSettings::Defaults()) {
    std::vector<Platform::ScriptCommand> script;
    if (options.scriptFile) script = Platform::ScriptParser::Load(*options.scriptFile);
    if (options.resourcesDir) Platform::TextResources::SetRoot(*options.resourcesDir);
    Platform::LocalDate::SetToday(options.today);

    // Opening the window takes a while: the music is made meanwhile.
    Assets::Sounds::PrepareMusic();
    const auto dataDir = Platform::DataDirectory::Resolve(options.dataDir);
    _preferences = std::make_unique<Platform::PreferencesStore>(Platform::DataDirectory::PreferencesFile(dataDir));
    Platform::Services::Install(_preferences.get(), &_settings.adTest);
    Engine::AppSettings::Install(&_settings);

    Platform::RuntimeConfig config;
    config.headless = options.headless;
    // A recording steps game time by exactly one frame and runs as fast as frames are drawn.
    config.fixedDt = options.fixedDt || options.trailer;
    config.width = options.size.width;
    config.height = options.size.height;
    // A headless run draws at exactly the size asked for: its screenshots must not depend on
    // where a player last left the window.
    if (KeepsWindowPlace()) config.placement = Platform::WindowGeometry::Load(*_preferences);
    _runtime = std::make_unique<Platform::Runtime>(config);
    if (!options.headless) _runtime->GetWindow()->SetIcon(AppIcon::Draw(windowIconPixels));
    _runtime->AddStageHandler(Platform::Runtime::Stage::Suspend, [this] { SaveForLeaving(); });
    Platform::Systems::Install(*_runtime);
    Platform::Screen::Set(config.width, config.height, options.dpi.value_or(defaultDpi));
    if (options.safeArea) {
        const auto& a = *options.safeArea;
        Platform::Screen::SetSafeArea(Platform::ScreenRect{float(a.x), float(a.y), float(a.w), float(a.h)});
    }
    _relayout.Install(*_runtime);

    if (options.scriptFile || Platform::ScriptFeed::Open()) {
        _scriptTargets = std::make_unique<SceneScriptTargets>();
        _script = std::make_unique<ScriptRunner>(std::move(script), *_scriptTargets);
        _script->Install(*_runtime);
    }
    OfferedJobs::Offer();
    MadeLevelQuestions::Answer();
}

Application::~Application() {
    _runtime.reset();
    Platform::Services::Install(nullptr, nullptr);
    Engine::AppSettings::Install(nullptr);
}

bool Application::KeepsWindowPlace() const { return !_options.headless && Platform::DesktopFit::Available(); }

void Application::OpenScenes() {
    auto& scenes = _runtime->Scenes();
    if (_options.trailer) {
        Scenes::TrailerScene::Open(scenes);
        return;
    }
    Scenes::SceneCatalog::RegisterAll(scenes);
    scenes.Load(Scenes::EngineScene::Name);
    // The development start: the Game scene is open beside the engine scene from the start.
    if (_options.scene) scenes.Load(*_options.scene);
}

// Closing the window, a signal, the end of a script and a phone sending the game away all end
// here: the window's place and everything pending in the store are written.
void Application::SaveForLeaving() {
    if (KeepsWindowPlace())
        if (const Platform::Window* window = _runtime->GetWindow()) window->Placement().Store(*_preferences);
    _preferences->Save();
}

int Application::Run() {
    OpenScenes();
    _runtime->Run(_options.frames ? std::optional<long>(*_options.frames) : std::nullopt);
    SaveForLeaving();
    return _runtime->ExitCode();
}

}  // namespace App
