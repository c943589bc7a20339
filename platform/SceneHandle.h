#pragma once

#include <string>

namespace Platform {

// Names a scene by identity; it stays readable after the scene is unloaded. The default handle
// names no scene.
struct SceneHandle {
    int id = 0;
    std::string name;

    bool IsValid() const { return id != 0; }
    const std::string& Name() const { return name; }
    bool IsLoaded() const;
    bool operator==(const SceneHandle& other) const { return id == other.id; }
};

}  // namespace Platform
