#pragma once

namespace Platform {
class GameObject;
}

namespace LevelMenu {

// The buttons a panel made inside its content.
class ContentChildren {
public:
    // Every child goes; they are switched off at once so that the frame still being built
    // neither draws nor finds them beside their replacements.
    static void RemoveAll(Platform::GameObject& content);
};

}  // namespace LevelMenu
