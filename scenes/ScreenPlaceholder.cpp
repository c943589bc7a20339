#include "scenes/ScreenPlaceholder.h"

namespace Scenes {

void ScreenPlaceholder::Build(Platform::Scene& scene) { scene.CreateObject(scene.Name()); }

}  // namespace Scenes
