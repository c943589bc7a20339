#include "tests/trailer/TrailerRun.h"

#include <unistd.h>

#include <string>

#include "platform/Screen.h"
#include "platform/Services.h"
#include "platform/Systems.h"
#include "platform/Window.h"
#include "scenes/TrailerScene.h"
#include "tools/TrailerRecorder.h"

namespace TrailerTest {

namespace fs = std::filesystem;

TrailerRun::TrailerRun(const std::string& name, Configure configure, FrameSize size)
    // The process id keeps runs of two checkouts at once out of each other's folders.
    : _dir(fs::temp_directory_path() / ("quillora-trailer-" + name + "-" + std::to_string(getpid()))),
      _folder(_dir / "Screenshots" / "trailer") {
    fs::remove_all(_dir);
    fs::create_directories(_dir);
    _preferences.emplace(_dir / "prefs.sqlite3");
    _settings.adNetwork = Engine::AdNetworkChoice::Test;
    Platform::Services::Install(&*_preferences, &_settings.adTest);
    Engine::AppSettings::Install(&_settings);
    Platform::Screen::Set(size.width, size.height, 160);
    _runtime = std::make_unique<Platform::Runtime>(Platform::RuntimeConfig{
        .window = true, .headless = true, .fixedDt = true, .width = size.width, .height = size.height});
    Platform::Systems::Install(*_runtime);
    _runtime->AddStageHandler(Platform::Runtime::Stage::Render,
                              [this] { _lastFrame = _runtime->GetWindow()->Capture(); });
    Scenes::TrailerScene::Open(_runtime->Scenes(),
                               [configure, folder = _folder.string()](Game::TrailerRecorder& recorder) {
                                   recorder.Folder = folder;
                                   if (configure) configure(recorder);
                               });
}

TrailerRun::~TrailerRun() {
    _runtime.reset();
    Platform::Services::Install(nullptr, nullptr);
    Engine::AppSettings::Install(nullptr);
    _preferences.reset();
    fs::remove_all(_dir);
}

int TrailerRun::RunToEnd(int limit) {
    int frames = 0;
    while (!_runtime->QuitRequested() && frames < limit) {
        Step();
        ++frames;
    }
    return frames;
}

void TrailerRun::Step(int frames) {
    for (int i = 0; i < frames; ++i) _runtime->RunFrame(1.0f / 60.0f);
}

}  // namespace TrailerTest
