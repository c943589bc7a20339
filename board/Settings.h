#pragma once

#include <cstdint>
#include <vector>

#include "board/PathColors.h"
#include "platform/Component.h"
#include "platform/Ref.h"

namespace Game {

class HexGrid;

// The colour set in use. Edits to ColorSet1 while the game runs recolour the board on the next
// frame.
class Settings : public Platform::Component {
public:
    PathColors ColorSet1;
    std::vector<PathColors> ColorSets;
    std::int32_t CurrentSet = 0;

    Platform::Color Path1Color() const { return ColorSet1.Path1Color; }
    Platform::Color Path1BorderColor() const { return ColorSet1.Path1BorderColor; }
    Platform::Color Path2Color() const { return ColorSet1.Path2Color; }
    Platform::Color Path2BorderColor() const { return ColorSet1.Path2BorderColor; }
    Platform::Color Path3Color() const { return ColorSet1.Path3Color; }
    Platform::Color Path3BorderColor() const { return ColorSet1.Path3BorderColor; }
    Platform::Color Path4Color() const { return ColorSet1.Path4Color; }
    Platform::Color Path4BorderColor() const { return ColorSet1.Path4BorderColor; }

protected:
    void Start() override;
    void Update() override;

private:
    Platform::Ref<HexGrid> _hexGrid;
    PathColors _colorSetCopy;
};

}  // namespace Game
