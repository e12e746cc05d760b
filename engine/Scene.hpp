#pragma once
// Scene: owns its objects. One scene is active at a time; a second, persistent scene holds the
// objects that survive scene loads.
#include "engine/GameObject.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Scene {
public:
    explicit Scene(std::string name) : m_name(std::move(name)) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    [[nodiscard]] const std::string& Name() const { return m_name; }
    [[nodiscard]] const std::vector<GameObject*>& Roots() const { return m_roots; }
    [[nodiscard]] size_t ObjectCount() const { return m_objects.size(); }
    // "Root/Child/...": by names from a root; nullptr when absent.
    [[nodiscard]] GameObject* Find(std::string_view path) const;
    [[nodiscard]] GameObject* FindById(std::string_view id) const;

    // The first component of the class on an active object, in tree order.
    template <class T>
    [[nodiscard]] T* FindComponent() const {
        for (auto* root : m_roots)
            if (auto* found = root->GetComponentInChildren<T>(false)) return found;
        return nullptr;
    }

private:
    friend class GameObject;
    friend class Engine;
    friend class SceneManager;
    friend class SceneBuilder;

    GameObject& Adopt(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> Release(GameObject& object);
    void AddRoot(GameObject& object);
    void RemoveRoot(GameObject& object);

    std::string m_name;
    std::vector<std::unique_ptr<GameObject>> m_objects;
    std::vector<GameObject*> m_roots;
};

}  // namespace engine
