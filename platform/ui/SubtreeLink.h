#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Ref.h"

namespace Platform {

// Where a component's reference points inside the component's own subtree. Instantiate copies
// components field by field, so a copy would still point into the original; with the link the
// copy points at its own counterpart instead. References outside the subtree are kept.
class SubtreeLink {
public:
    SubtreeLink() = default;
    SubtreeLink(const GameObject& root, const GameObject* target);

    template <class T>
    void Retarget(Ref<T>& reference, const GameObject& root) const {
        if (!_path) return;
        if (GameObject* counterpart = Follow(root)) reference = counterpart->GetComponent<T>();
    }

private:
    GameObject* Follow(const GameObject& root) const;

    std::optional<std::vector<size_t>> _path;  // child indices from the root down
};

}  // namespace Platform
