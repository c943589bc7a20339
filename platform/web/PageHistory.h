#pragma once

namespace Platform {

// The page's history as the game's back key. While the game keeps a history entry of its own
// (web/pre.js), the phone's back gesture and the browser's back button come to it as its back
// key; a back that nothing in the game takes (the main menu has no back action) leaves the page
// as the browser would.
class PageHistory {
public:
    // After each frame: tells the page what became of a back it handed in.
    static void AfterFrame();
    // From the page: the player went back.
    static void Back();

private:
    static inline bool _awaitingAnswer = false;
};

}  // namespace Platform
