#pragma once

namespace Game {

// Whether a hint is being applied: it owns the selection from its press until its cell is
// locked and stored, so a touch meanwhile would act on that cell.
class HintActivity {
public:
    virtual bool ApplyingHint() const = 0;

protected:
    ~HintActivity() = default;
};

}  // namespace Game
