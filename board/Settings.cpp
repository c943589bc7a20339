#include "board/Settings.h"

#include "board/HexGrid.h"
#include "platform/GameObject.h"

namespace Game {

void Settings::Start() {
    if (auto* board = Platform::GameObject::Find("HexGrid")) _hexGrid = board->GetComponent<HexGrid>();
    _colorSetCopy = ColorSet1.Copy();
}

void Settings::Update() {
    if (!_colorSetCopy.IsDifferent(ColorSet1)) return;
    _colorSetCopy = ColorSet1.Copy();
    // The board may already be gone while its scene unloads.
    if (HexGrid* board = _hexGrid.Get()) board->UpdateHexColors();
}

}  // namespace Game
