#include "scenes/MadeLevelObjects.h"

#include "engine/MadeLevelStarter.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiBuilder.h"
#include "scenes/MenuStyle.h"
#include "scenes/Palette.h"

namespace Scenes {

namespace {
// Above every screen and dialog, below the interstitial's cover.
constexpr int noteSortOrder = 15000;
}  // namespace

Engine::MadeLevelStarter& MadeLevelObjects::Build(Platform::Scene& scene) {
    auto& starter = scene.CreateObject("MadeLevelStarter").AddComponent<Engine::MadeLevelStarter>();
    Platform::GameObject& note = scene.CreateObject("MakingNote");
    note.AddComponent<Platform::Canvas>().SetSortOrder(noteSortOrder);
    // The dimmed screen takes every touch while the level is made.
    Platform::UiBuilder::Image(note, "Backdrop", Platform::UiLayout::Fill(),
                               MenuStyle::WithAlpha(Palette::BackgroundDeep, 0.8f));
    starter.MakingNoteLabel = &Platform::UiBuilder::Label(note, "Caption", {.size = {960, 120}, .position = {}}, "",
                                                          MenuStyle::BodySize, Palette::InkOnDark, true);
    starter.MakingNote = &note;
    return starter;
}

}  // namespace Scenes
