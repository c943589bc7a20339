#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimatorState.h"
#include "platform/anim/AnimatorTransition.h"

namespace Platform {

// A state machine of clips, built in code and shared by every animator that plays it (hold it
// in a shared_ptr; copies of an object share their controller).
class AnimatorController {
public:
    using TriggerSet = std::set<std::string, std::less<>>;

    // The first state added is the default state unless SetDefaultState says otherwise. The
    // reference stays valid while more states are added.
    AnimatorState& AddState(std::string name, float duration);
    void SetDefaultState(std::string_view name);

    // Taken when `trigger` is set while `from` plays; the transition consumes the trigger.
    void AddTransition(std::string_view from, std::string_view to, std::string trigger);
    // Taken when `from` has played to its end (or completed a cycle, when it loops).
    void AddEndTransition(std::string_view from, std::string_view to);
    // Taken from whichever state plays; checked before the current state's own transitions.
    void AddAnyStateTransition(std::string_view to, std::string trigger);

    std::size_t StateCount() const { return _states.size(); }
    const AnimatorState& State(std::size_t index) const { return _states.at(index); }
    std::optional<std::size_t> FindState(std::string_view name) const;
    std::size_t DefaultState() const { return _defaultState; }

    // The transition out of `state` to take now, in priority order (any-state transitions
    // first, then the state's own, each in the order added); none when no condition holds.
    const AnimatorTransition* NextTransition(std::size_t state, bool endReached, const TriggerSet& triggers) const;

private:
    std::size_t RequireState(std::string_view name) const;
    static std::string RequireTrigger(std::string trigger);

    std::deque<AnimatorState> _states;
    std::vector<AnimatorTransition> _transitions;
    std::size_t _defaultState = 0;
};

}  // namespace Platform
