#pragma once

#include <vector>

#include "platform/Input.h"

namespace Platform {

class Button;

// Which button the keyboard reaches next. A button can take the focus when a tap at its centre
// would click it: active, interactable, visible and not covered (a dialog's backdrop hides the
// menu behind it, an ad covers everything), so focus stays inside the top-most dialog. A
// button over the whole screen (a backdrop that closes its dialog) is never focused.
class KeyboardFocus {
public:
    // Every button that can take the focus: top-most canvas first, then hierarchy order.
    static std::vector<Button*> Candidates();
    static bool CanTakeFocus(const Button& button);

    // Tab and Shift+Tab go round the candidates in order; arrows go to the nearest one that
    // way. With no current focus, Tab and arrows start at the first candidate and Shift+Tab at
    // the last. None when there is nowhere to go.
    static Button* Next(const std::vector<Button*>& candidates, const Button* current, Input::Key key);

private:
    static Button* Cycle(const std::vector<Button*>& candidates, const Button* current, int step);
    static Button* Towards(const std::vector<Button*>& candidates, const Button& current, Input::Key key);
};

}  // namespace Platform
