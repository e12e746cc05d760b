#pragma once
// GameObject: a node of a scene with a name, a tag, an active state, a transform, children and
// components. Its scene owns it; hold it through Ref<GameObject> across frames.
#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/Transform.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Scene;

class GameObject final : public Object {
public:
    // A new object in the parent's scene, else in the active scene; active unless told otherwise.
    static GameObject& Create(std::string name, GameObject* parent = nullptr, bool active = true);

    GameObject(Scene& scene, std::string name);
    ~GameObject() override;

    [[nodiscard]] const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    [[nodiscard]] const std::string& Id() const { return m_id.empty() ? m_name : m_id; }
    void SetId(std::string id) { m_id = std::move(id); }
    [[nodiscard]] const std::string& Tag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }
    [[nodiscard]] bool CompareTag(std::string_view tag) const { return m_tag == tag; }

    [[nodiscard]] bool ActiveSelf() const { return m_activeSelf; }
    [[nodiscard]] bool ActiveInHierarchy() const { return m_activeInHierarchy; }
    // Enable and disable hooks run inside this call; deactivation ends the routines of the object
    // and of every child that goes inactive with it.
    void SetActive(bool active);

    [[nodiscard]] Transform& GetTransform() { return m_transform; }
    [[nodiscard]] const Transform& GetTransform() const { return m_transform; }
    [[nodiscard]] Scene& GetScene() const { return *m_scene; }

    [[nodiscard]] GameObject* Parent() const { return m_parent; }
    void SetParent(GameObject* parent, bool worldPositionStays = false);
    [[nodiscard]] const std::vector<GameObject*>& Children() const { return m_children; }
    // "Child/Grandchild": a path of names below this object; nullptr when absent.
    [[nodiscard]] GameObject* Find(std::string_view path) const;
    // The same walk from a list of objects (a scene's roots).
    [[nodiscard]] static GameObject* FindIn(const std::vector<GameObject*>& objects, std::string_view path);

    template <class T>
    T& AddComponent() {
        auto component = std::make_unique<T>();
        T& added = *component;
        Attach(std::move(component), typeid(T));
        return added;
    }
    // By registered type name; nullptr when no such type is registered.
    Component* AddComponent(std::string_view typeName);

    template <class T>
    [[nodiscard]] T* GetComponent() const {
        for (const auto& c : m_components)
            if (!c->m_dead)
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !m_activeInHierarchy) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto* child : m_children)
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    [[nodiscard]] std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectComponents<T>(found, includeInactive);
        return found;
    }
    [[nodiscard]] Component* GetComponentByName(std::string_view typeName) const;
    [[nodiscard]] const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }

private:
    friend class Engine;
    friend class Scene;
    friend class SceneBuilder;

    template <class T>
    void CollectComponents(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !m_activeInHierarchy) return;
        for (const auto& c : m_components)
            if (!c->m_dead)
                if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
        for (auto* child : m_children) child->CollectComponents(found, includeInactive);
    }
    void Attach(std::unique_ptr<Component> component, const std::type_info& type);
    void PropagateActivation(bool active);
    void RefreshHierarchyFlag();

    Scene* m_scene;
    std::string m_name;
    std::string m_id;
    std::string m_tag;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = false;  // set when it joins a live hierarchy
    bool m_building = false;           // inside a scene or prefab build: hooks wait
    bool m_destroyQueued = false;
    Transform m_transform{*this};
    GameObject* m_parent = nullptr;
    std::vector<GameObject*> m_children;
    std::vector<std::unique_ptr<Component>> m_components;
};

// Destroyed at the end of the frame (at once outside a frame); hooks run then.
void Destroy(GameObject& object);
void Destroy(Component& component);

}  // namespace engine
