#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/GameObject.h"

namespace Platform {

// A set of root objects loaded and unloaded together. Templates belong to the scene but are
// never active, updated or found; Instantiate copies them.
class Scene {
public:
    Scene(std::string name, int id) : _name(std::move(name)), _id(id) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& Name() const { return _name; }
    int Id() const { return _id; }
    bool Building() const { return _building; }

    GameObject& CreateObject(std::string name);
    GameObject& CreateTemplate(std::string name);
    bool IsTemplate(const GameObject& object) const;
    const std::vector<std::unique_ptr<GameObject>>& Roots() const { return _roots; }

    // The first object whose name (or path ending, GameObject::MatchesName) is `name`.
    GameObject* Find(std::string_view name, bool activeOnly = false) const;

    // Runtime internals.
    void BeginBuild() { _building = true; }
    void EndBuild();
    void AdoptRoot(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> ReleaseRoot(GameObject& object);
    void RemoveDestroyed();
    void DestroyAll();

private:
    std::string _name;
    int _id;
    bool _building = false;
    std::vector<std::unique_ptr<GameObject>> _roots;
    std::vector<std::unique_ptr<GameObject>> _templates;
};

}  // namespace Platform
