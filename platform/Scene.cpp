#include "platform/Scene.h"

#include <algorithm>

namespace Platform {

namespace {
GameObject* FindIn(const GameObject& object, std::string_view name, bool activeOnly) {
    if (object.DestroyPending() || (activeOnly && !object.ActiveSelf())) return nullptr;
    if (object.MatchesName(name)) return const_cast<GameObject*>(&object);
    for (const auto& child : object.Children())
        if (GameObject* found = FindIn(*child, name, activeOnly)) return found;
    return nullptr;
}
}  // namespace

Scene::~Scene() { DestroyAll(); }

GameObject& Scene::CreateObject(std::string name) {
    _roots.push_back(std::make_unique<GameObject>(std::move(name), this, nullptr));
    GameObject& created = *_roots.back();
    if (!_building) created.WakeUp();
    return created;
}

GameObject& Scene::CreateTemplate(std::string name) {
    _templates.push_back(std::make_unique<GameObject>(std::move(name), this, nullptr));
    _templates.back()->MarkAsTemplate();
    return *_templates.back();
}

bool Scene::IsTemplate(const GameObject& object) const {
    const GameObject* root = &object;
    while (root->Parent()) root = root->Parent();
    return root->IsTemplateRoot();
}

GameObject* Scene::Find(std::string_view name, bool activeOnly) const {
    for (const auto& root : _roots)
        if (GameObject* found = FindIn(*root, name, activeOnly)) return found;
    return nullptr;
}

void Scene::EndBuild() {
    _building = false;
    for (size_t i = 0; i < _roots.size(); ++i) _roots[i]->WakeUp();
}

void Scene::AdoptRoot(std::unique_ptr<GameObject> object) { _roots.push_back(std::move(object)); }

std::unique_ptr<GameObject> Scene::ReleaseRoot(GameObject& object) {
    auto it = std::find_if(_roots.begin(), _roots.end(), [&](const auto& r) { return r.get() == &object; });
    if (it == _roots.end()) return nullptr;
    auto released = std::move(*it);
    _roots.erase(it);
    return released;
}

void Scene::RemoveDestroyed() {
    for (size_t i = 0; i < _roots.size();) {
        if (_roots[i]->RemoveDestroyed()) {
            auto doomed = std::move(_roots[i]);
            _roots.erase(_roots.begin() + static_cast<std::ptrdiff_t>(i));
            doomed->DestroyNow();
        } else {
            ++i;
        }
    }
}

void Scene::DestroyAll() {
    while (!_roots.empty()) {
        auto doomed = std::move(_roots.back());
        _roots.pop_back();
        doomed->DestroyNow();
    }
    _templates.clear();
}

}  // namespace Platform
