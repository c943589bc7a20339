#include "board/ColorBlindMarks.h"

namespace Game {

void ColorBlindMarks::Set(bool on) {
    _store.SetInt(Key, on ? 1 : 0);
    _store.Save();
}

}  // namespace Game
