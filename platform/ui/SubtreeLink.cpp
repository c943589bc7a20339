#include "platform/ui/SubtreeLink.h"

#include <algorithm>

namespace Platform {

namespace {
std::optional<size_t> IndexInParent(const GameObject& object) {
    const auto& siblings = object.Parent()->Children();
    for (size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == &object) return i;
    return std::nullopt;
}
}  // namespace

SubtreeLink::SubtreeLink(const GameObject& root, const GameObject* target) {
    std::vector<size_t> path;
    for (const GameObject* o = target; o; o = o->Parent()) {
        if (o == &root) {
            std::reverse(path.begin(), path.end());
            _path = std::move(path);
            return;
        }
        if (!o->Parent()) return;
        const auto index = IndexInParent(*o);
        if (!index) return;
        path.push_back(*index);
    }
}

GameObject* SubtreeLink::Follow(const GameObject& root) const {
    const GameObject* current = &root;
    for (const size_t index : *_path) {
        if (index >= current->Children().size()) return nullptr;
        current = current->Children()[index].get();
    }
    return const_cast<GameObject*>(current);
}

}  // namespace Platform
