#pragma once
// Singleton<T>: the scene-singleton accessor of a manager class. Instance() returns the stored
// component while its object lives, else the first active one in the scene, else a new object
// holding a new component, named after the class (or T::kInstanceObjectName when the class gives
// one). The static `instance` reads as absent once a scene change destroyed its object.
//
//   class MenuManager : public engine::Component, public engine::Singleton<MenuManager> { ... };
#include "engine/ComponentRegistry.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Ref.hpp"
#include "engine/Scene.hpp"

#include <string>

namespace engine {

template <class T>
class Singleton {
public:
    static T& Instance() {
        if (T* stored = instance.Get()) return *stored;
        if (T* found = FindInstance()) return *found;
        GameObject& object = GameObject::Create(ObjectName(), nullptr, false);
        T& made = object.template AddComponent<T>();
        instance = &made;  // stored before it wakes, so its own hooks find it
        object.SetActive(true);
        return made;
    }

    // The stored or a found component; nullptr when the scene has none (creates nothing).
    static T* FindInstance() {
        if (T* stored = instance.Get()) return stored;
        Engine& engine = Engine::Current();
        T* found = engine.ActiveScene().template FindComponent<T>();
        if (!found) found = engine.PersistentScene().template FindComponent<T>();
        if (found) instance = found;
        return found;
    }

protected:
    static std::string ObjectName() {
        if constexpr (requires { T::kInstanceObjectName; })
            return std::string(T::kInstanceObjectName);
        else
            return ComponentRegistry::NameOf(typeid(T));
    }

    static inline Ref<T> instance;
};

}  // namespace engine
