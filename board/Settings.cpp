#include "board/Settings.h"

#include "board/HexGrid.h"
#include "platform/GameObject.h"

namespace Game {

void Settings::Start() {
    if (auto* board = Platform::GameObject::Find("HexGrid")) _hexGrid = board->GetComponent<HexGrid>();
    _colorSetCopy = ColorSet1.Copy();
}

// The board may already be gone while its scene unloads.
void Settings::Update() {
    HexGrid* board = _hexGrid.Get();
    if (_colorSetCopy.IsDifferent(ColorSet1)) {
        _colorSetCopy = ColorSet1.Copy();
        if (board) board->UpdateHexColors();
    }
    // Cells read the flag as they are made; passing it on again is harmless.
    if (_pathMarksShown != ShowPathMarks) {
        _pathMarksShown = ShowPathMarks;
        if (board) board->UpdateHexMarks();
    }
}

// Perceived brightness of the colour as drawn (sRGB values, Rec. 601 weights).
Platform::Color Settings::PathMarkColorOn(Platform::Color lineColor) const {
    constexpr float lightLine = 0.55f;
    const float luma = 0.299f * lineColor.r + 0.587f * lineColor.g + 0.114f * lineColor.b;
    return luma > lightLine ? PathMarkDarkColor : PathMarkLightColor;
}

}  // namespace Game
