/*
 * Keeps two lists in step: m_objects owns the scene's objects, while m_roots holds plain pointers
 * to the top-level ones.
 */
#include "engine/Scene.hpp"

#include <algorithm>

namespace engine {

GameObject* Scene::Find(std::string_view path) const { return GameObject::FindIn(m_roots, path); }

GameObject* Scene::FindById(std::string_view id) const {
    for (const auto& o : m_objects)
        if (o->Id() == id) return o.get();
    return nullptr;
}

// Sets the back pointer and takes ownership, but does not make the object a root; callers add that
// themselves.
GameObject& Scene::Adopt(std::unique_ptr<GameObject> object) {
    object->m_scene = this;
    m_objects.push_back(std::move(object));
    return *m_objects.back();
}

// Gives up ownership and drops any root entry, returning null if this scene does not own the
// object.
std::unique_ptr<GameObject> Scene::Release(GameObject& object) {
    auto it = std::ranges::find_if(m_objects, [&](const auto& o) { return o.get() == &object; });
    if (it == m_objects.end()) return nullptr;
    auto owned = std::move(*it);
    m_objects.erase(it);
    std::erase(m_roots, &object);
    return owned;
}

void Scene::AddRoot(GameObject& object) {
    if (std::ranges::find(m_roots, &object) == m_roots.end()) m_roots.push_back(&object);
}

void Scene::RemoveRoot(GameObject& object) { std::erase(m_roots, &object); }

}  // namespace engine
