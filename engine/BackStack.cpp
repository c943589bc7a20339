#include "engine/BackStack.h"

#include <algorithm>

namespace Engine {

BackStack::BackStack() : _entries(std::make_shared<std::vector<Entry>>()) {}

ScopedHold BackStack::Push(std::function<void()> answer) {
    const int id = _nextId++;
    _entries->push_back({id, std::move(answer)});
    return ScopedHold([entries = std::weak_ptr<std::vector<Entry>>(_entries), id] {
        if (const auto list = entries.lock()) std::erase_if(*list, [id](const Entry& entry) { return entry.id == id; });
    });
}

// The answer may push or let go of entries itself, so it runs from a copy.
bool BackStack::AnswerBack() {
    if (_entries->empty()) return false;
    const std::function<void()> answer = _entries->back().answer;
    answer();
    return true;
}

}  // namespace Engine
