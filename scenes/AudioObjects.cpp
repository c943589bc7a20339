#include "scenes/AudioObjects.h"

#include "assets/Sounds.h"
#include "game/AudioController.h"
#include "platform/GameObject.h"
#include "platform/audio/AudioSource.h"

namespace Scenes {

namespace {
Platform::AudioSource& AddSource(Platform::GameObject& parent, const char* name, Platform::AudioClipPtr clip,
                                 float volume) {
    auto& source = parent.CreateChild(name).AddComponent<Platform::AudioSource>();
    source.SetClip(std::move(clip));
    source.SetVolume(volume);
    return source;
}
}  // namespace

Game::AudioController& AudioObjects::Build(Platform::Scene& scene) {
    Platform::GameObject& object = scene.CreateObject("AudioController");
    // The clicks sit a little below the solved chime, which should stand out.
    AddSource(object, "ClickUi", Assets::Sounds::ClickUi(), 0.7f);
    AddSource(object, "ClickHex1", Assets::Sounds::ClickHex(), 0.8f);
    AddSource(object, "Solved", Assets::Sounds::Solved(), 1.0f);
    Platform::AudioSource& music = AddSource(object, "Music", Assets::Sounds::Music(), 1.0f);
    music.SetLoop(true);
    music.SetPlayOnAwake(true);
    return object.AddComponent<Game::AudioController>();
}

}  // namespace Scenes
