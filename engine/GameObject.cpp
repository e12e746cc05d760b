/*
 * Keeps the object tree and turns changes in it into component hooks. An object is active in the
 * hierarchy when its own flag and its parent's hierarchy flag are both set; SetActive and
 * SetParent recompute this and send a change down the subtree, where components wake, enable or
 * disable. Attach does the same for one component joining a live object. Hooks may call back into
 * this code, so flags are set before a hook runs and tested again after it. While an object is
 * being built, its state is recorded but no hooks run.
 */
#include "engine/GameObject.hpp"

#include "engine/ComponentRegistry.hpp"
#include "engine/Engine.hpp"
#include "engine/Scene.hpp"
#include "engine/detail/CallHook.hpp"

#include <algorithm>

namespace engine {

GameObject& GameObject::Create(std::string name, GameObject* parent, bool active) {
    Scene& scene = parent ? parent->GetScene() : Engine::Current().ActiveScene();
    GameObject& object = scene.Adopt(std::make_unique<GameObject>(scene, std::move(name)));
    object.m_activeSelf = active;
    if (parent) {
        object.m_parent = parent;
        object.m_building = parent->m_building;
        parent->m_children.push_back(&object);
    } else {
        scene.AddRoot(object);
    }
    // Set directly, since a new object has no components whose hooks would have to run. Under a
    // building parent it stays false even when active is true.
    object.m_activeInHierarchy = !object.m_building && active && (!parent || parent->m_activeInHierarchy);
    return object;
}

GameObject::GameObject(Scene& scene, std::string name) : m_scene(&scene), m_name(std::move(name)) {}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
    if (m_activeSelf == active) return;
    m_activeSelf = active;
    if (m_building || IsDestroyed()) return;
    const bool now = active && (!m_parent || m_parent->m_activeInHierarchy);
    if (now != m_activeInHierarchy) PropagateActivation(now);
}

void GameObject::PropagateActivation(bool active) {
    m_activeInHierarchy = active;
    Engine& engine = Engine::Current();
    // The size is read afresh each pass because a hook may add a component. That can reallocate
    // the vector, but the component itself stays where it is on the heap.
    for (size_t i = 0; i < m_components.size(); ++i) {
        if (m_activeInHierarchy != active) return;  // a hook turned the object back
        Component& c = *m_components[i];
        if (c.m_dead) continue;
        if (active) {
            if (!c.m_awake) {
                c.m_awake = true;
                detail::CallHook(c, "OnAwake", [&] { c.OnAwake(); });
            }
            // m_enabledCalled pairs the hooks: once OnEnable has run, it can't run again until the
            // branch below clears the flag for OnDisable.
            if (c.m_enabled && !c.m_enabledCalled && m_activeInHierarchy && !c.m_dead) {
                c.m_enabledCalled = true;
                detail::CallHook(c, "OnEnable", [&] { c.OnEnable(); });
                if (!c.m_started) engine.QueueStart(c);
            }
        } else {
            // Stands outside the m_enabledCalled test, so the routines of a disabled component end
            // too.
            engine.StopRoutines(c, nullptr);
            if (c.m_enabledCalled) {
                c.m_enabledCalled = false;
                detail::CallHook(c, "OnDisable", [&] { c.OnDisable(); });
            }
        }
    }
    // Walks a copy, since hooks may add or reparent children. When P turns on, a child A with its
    // own flag set follows, while a child B with its flag off is skipped with everything below it.
    for (auto* child : std::vector<GameObject*>(m_children)) {
        if (m_activeInHierarchy != active) return;
        if (child->IsDestroyed() || child->m_parent != this || !child->m_activeSelf) continue;
        if (child->m_activeInHierarchy != active) child->PropagateActivation(active);
    }
}

void GameObject::RefreshHierarchyFlag() {
    const bool now = m_activeSelf && (!m_parent || m_parent->m_activeInHierarchy);
    if (now != m_activeInHierarchy) PropagateActivation(now);
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == m_parent || parent == this) return;
    for (auto* p = parent; p; p = p->m_parent)
        if (p == this) return;  // would make a cycle
    // Read while the old parent is still linked; SetPosition below runs once the new one is.
    const Vec3 world = m_transform.Position();
    if (m_parent)
        std::erase(m_parent->m_children, this);
    else
        m_scene->RemoveRoot(*this);
    if (parent && &parent->GetScene() != m_scene) {
        // Move the whole subtree into the parent's scene.
        std::vector<GameObject*> tree;
        auto collect = [&tree](auto& self, GameObject& o) -> void {
            tree.push_back(&o);
            for (auto* child : o.m_children) self(self, *child);
        };
        collect(collect, *this);
        Scene& from = *m_scene;
        // Ownership moves object by object while the links inside the subtree stay as they are.
        for (auto* o : tree) parent->GetScene().Adopt(from.Release(*o));
    }
    m_parent = parent;
    if (parent)
        parent->m_children.push_back(this);
    else
        m_scene->AddRoot(*this);
    if (worldPositionStays) m_transform.SetPosition(world);
    // Comes last so that hooks see the finished links and position.
    if (!m_building) RefreshHierarchyFlag();
}

GameObject* GameObject::Find(std::string_view path) const { return FindIn(m_children, path); }

GameObject* GameObject::FindIn(const std::vector<GameObject*>& objects, std::string_view path) {
    const size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (auto* object : objects) {
        if (object->Name() != head) continue;
        if (slash == std::string_view::npos) return object;
        // A failed branch doesn't end the search: for "A/B" with two siblings named A, the second
        // is tried when the first has no B.
        if (auto* found = object->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

Component* GameObject::AddComponent(std::string_view typeName) {
    auto component = ComponentRegistry::Create(typeName);
    if (!component) return nullptr;
    Component& added = *component;
    // Through a reference, typeid gives the created object's actual class and not Component.
    const std::type_info& type = typeid(added);
    Attach(std::move(component), type);
    return &added;
}

Component* GameObject::GetComponentByName(std::string_view typeName) const {
    for (const auto& c : m_components)
        if (!c->m_dead && c->TypeName() == typeName) return c.get();
    return nullptr;
}

void GameObject::Attach(std::unique_ptr<Component> component, const std::type_info& type) {
    Component& c = *component;
    c.m_gameObject = this;
    c.m_typeName = ComponentRegistry::NameOf(type);
    m_components.push_back(std::move(component));
    Engine& engine = Engine::Current();
    engine.RegisterComponent(c);
    // On an object that isn't live the component waits here, and the first activation to reach it
    // runs OnAwake.
    if (m_building || !m_activeInHierarchy) return;
    c.m_awake = true;
    detail::CallHook(c, "OnAwake", [&] { c.OnAwake(); });
    // OnAwake may have switched the object off, or off and on again; in the second case the nested
    // activation has already run OnEnable.
    if (c.m_enabled && m_activeInHierarchy && !c.m_dead && !c.m_enabledCalled) {
        c.m_enabledCalled = true;
        detail::CallHook(c, "OnEnable", [&] { c.OnEnable(); });
        if (!c.m_started) engine.QueueStart(c);
    }
}

void Destroy(GameObject& object) { Engine::Current().QueueDestroy(object); }
void Destroy(Component& component) { Engine::Current().QueueDestroy(component); }

}  // namespace engine
