#include "platform/Systems.h"

#include "platform/anim/AnimatorSystem.h"
#include "platform/anim/TweenSystem.h"

namespace Platform {

void Systems::Install(Runtime& runtime) {
    TweenSystem::Install(runtime);
    AnimatorSystem::Install(runtime);
}

}  // namespace Platform
