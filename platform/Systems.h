#pragma once

namespace Platform {

class Runtime;

// Hooks the toolkit's systems into a runtime's frame: tweens, animators, drawing, sound.
class Systems {
public:
    static void Install(Runtime& runtime);
};

}  // namespace Platform
