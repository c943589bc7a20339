#pragma once

#include <array>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/render/Sprite.h"

namespace Game {

// What the board and its cells copy: templates and the line art. Set by the scene, read only.
class References : public Platform::Component {
public:
    Platform::Ref<Platform::GameObject> HexCellTemplate;
    Platform::Ref<Platform::GameObject> PathLineTemplate;
    Platform::Ref<Platform::GameObject> HexBackgroundTemplate;
    Platform::Ref<Platform::GameObject> HexOutlineTemplate;

    // Drawn for a line from the top side to the side `n` steps clockwise (0: to the centre).
    Platform::Sprite Line0Sprite;
    Platform::Sprite Line1Sprite;
    Platform::Sprite Line2Sprite;
    Platform::Sprite Line3Sprite;
    Platform::Sprite LineBorder0Sprite;
    Platform::Sprite LineBorder1Sprite;
    Platform::Sprite LineBorder2Sprite;
    Platform::Sprite LineBorder3Sprite;
    // The colour-blind marks along a line, by path colour (0 to 3) and then edge distance, drawn
    // in the line sprites' frame.
    std::array<std::array<Platform::Sprite, 4>, 4> PathMarkSprites;
};

}  // namespace Game
