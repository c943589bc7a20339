#pragma once

#include "platform/PreferencesStore.h"

namespace Game {

// The player's choice to draw a shape of its own along each path colour, so paths read apart
// without telling their colours apart. Stored as 0 or 1; anything else reads as off.
class ColorBlindMarks {
public:
    static constexpr const char* Key = "colorblind_marks";

    explicit ColorBlindMarks(Platform::PreferencesStore& store) : _store(store) {}

    bool IsOn() const { return _store.GetInt(Key, 0) == 1; }
    // Stored at once: the choice is one tap, not a drag worth batching.
    void Set(bool on);

private:
    Platform::PreferencesStore& _store;
};

}  // namespace Game
