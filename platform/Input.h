#pragma once

#include <deque>
#include <mutex>

#include "platform/InputEvent.h"
#include "platform/Vector2.h"

namespace Platform {

// The primary pointer (mouse or first finger) and the back key, as seen by this frame.
// Events from the window and from scripts take the same path: Queue, then Poll at the start
// of the frame.
class Input {
public:
    enum Key { Enter = 1, Tab, ShiftTab, Left, Right, Up, Down, F11 };

    static bool PointerDown() { return _frame.pointerDown; }
    static bool PointerUp() { return _frame.pointerUp; }
    static bool PointerHeld() { return _held; }
    static Vector2 PointerPosition() { return _position; }
    static bool BackDown() { return _frame.backDown; }
    // Whoever asks while the back key came up takes it: that is the game's back action.
    static bool BackUp() {
        _frame.backTaken = _frame.backTaken || _frame.backUp;
        return _frame.backUp;
    }
    // Whether this frame's back key came up and something in the game took it; a page uses it
    // to tell a back the game handled from one that should leave the page.
    static bool BackCameUp() { return _frame.backUp; }
    static bool BackTaken() { return _frame.backTaken; }
    static float Wheel() { return _frame.wheel; }
    static bool KeyDown(Key key) { return _frame.keys & (1u << key); }

    static void Queue(const InputEvent& event);
    // Applies the queued events; flags of the last frame are cleared.
    static void Poll();
    static void Reset();

private:
    struct FrameFlags {
        bool pointerDown = false;
        bool pointerUp = false;
        bool backDown = false;
        bool backUp = false;
        bool backTaken = false;
        float wheel = 0;
        unsigned keys = 0;
    };
    static void Apply(const InputEvent& event);

    static FrameFlags _frame;
    static inline bool _held = false;
    static inline Vector2 _position;
    static inline std::deque<InputEvent> _queue;
    static inline std::mutex _mutex;
};

}  // namespace Platform
