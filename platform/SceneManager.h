#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/AsyncOperation.h"
#include "platform/Scene.h"
#include "platform/SceneHandle.h"

namespace Platform {

// The loaded scenes, the registry of scene builders, and the asynchronous loads and unloads,
// which are carried out in the frame's last step and so complete on a later frame than the one
// that asked for them.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    static SceneManager& Instance();

    void Register(std::string name, Builder builder);
    bool IsRegistered(std::string_view name) const;

    // Builds the scene at once (used before the first frame).
    Scene& Load(std::string_view name);
    std::shared_ptr<AsyncOperation> LoadAsync(std::string_view name);
    std::shared_ptr<AsyncOperation> UnloadAsync(const SceneHandle& scene);

    // A loaded scene with this name, or an invalid handle.
    SceneHandle GetSceneByName(std::string_view name) const;
    bool IsLoaded(const SceneHandle& scene) const;
    Scene* Get(const SceneHandle& scene) const;
    const std::vector<std::unique_ptr<Scene>>& Loaded() const { return _loaded; }

    // Frame steps.
    void AdvanceOperations();
    void RemoveDestroyed();
    void UnloadAll();

private:
    struct Pending {
        enum class Kind { Load, Unload } kind;
        std::string name;
        int sceneId = 0;
        std::shared_ptr<AsyncOperation> operation;
    };
    void Unload(int sceneId);

    std::map<std::string, Builder, std::less<>> _builders;
    std::vector<std::unique_ptr<Scene>> _loaded;
    std::vector<Pending> _pending;
    int _nextId = 1;
};

}  // namespace Platform
