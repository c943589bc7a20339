#include "platform/anim/AnimatorController.h"

#include <stdexcept>

namespace Platform {

AnimatorState& AnimatorController::AddState(std::string name, float duration) {
    if (FindState(name)) throw std::invalid_argument("animator state '" + name + "' exists already");
    return _states.emplace_back(std::move(name), duration);
}

void AnimatorController::SetDefaultState(std::string_view name) { _defaultState = RequireState(name); }

void AnimatorController::AddTransition(std::string_view from, std::string_view to, std::string trigger) {
    _transitions.push_back({RequireState(from), RequireState(to), RequireTrigger(std::move(trigger))});
}

void AnimatorController::AddEndTransition(std::string_view from, std::string_view to) {
    _transitions.push_back({RequireState(from), RequireState(to), {}});
}

void AnimatorController::AddAnyStateTransition(std::string_view to, std::string trigger) {
    _transitions.push_back({std::nullopt, RequireState(to), RequireTrigger(std::move(trigger))});
}

std::optional<std::size_t> AnimatorController::FindState(std::string_view name) const {
    for (std::size_t i = 0; i < _states.size(); ++i)
        if (_states[i].Name() == name) return i;
    return std::nullopt;
}

std::size_t AnimatorController::RequireState(std::string_view name) const {
    if (auto index = FindState(name)) return *index;
    throw std::invalid_argument("no animator state '" + std::string(name) + "'");
}

std::string AnimatorController::RequireTrigger(std::string trigger) {
    if (trigger.empty()) throw std::invalid_argument("a trigger transition needs a trigger name");
    return trigger;
}

const AnimatorTransition* AnimatorController::NextTransition(std::size_t state, bool endReached,
                                                             const TriggerSet& triggers) const {
    const auto holds = [&](const AnimatorTransition& t) {
        return t.Trigger.empty() ? endReached : triggers.contains(t.Trigger);
    };
    for (const auto& t : _transitions)
        if (!t.From && holds(t)) return &t;
    for (const auto& t : _transitions)
        if (t.From == state && holds(t)) return &t;
    return nullptr;
}

}  // namespace Platform
