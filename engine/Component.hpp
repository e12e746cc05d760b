#pragma once
// Component: the base of every behaviour on a scene object. The engine calls the hooks in a fixed
// order (wake, enable, start, fixed update, update, late update, disable, destroy); a fault thrown
// inside one hook ends only that hook. Routines and delayed calls belong to their component.
#include "engine/Object.hpp"
#include "engine/Routine.hpp"

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Collider2D;
class Fields;
class GameObject;
class Transform;

// Identifies a delayed call by the method it calls, so it can be cancelled by that method.
struct InvokeKey {
    unsigned char Bytes[sizeof(void (InvokeKey::*)())] = {};
    friend bool operator==(const InvokeKey&, const InvokeKey&) = default;
};

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    [[nodiscard]] GameObject& GetGameObject() const { return *m_gameObject; }
    [[nodiscard]] Transform& GetTransform() const;
    [[nodiscard]] const std::string& TypeName() const { return m_typeName; }

    [[nodiscard]] bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    [[nodiscard]] bool IsActiveAndEnabled() const;

    // Runs the routine at once up to its first wait. Refused (logged) while the object is inactive.
    void StartRoutine(Routine routine, std::string_view name = {});
    void StopRoutine(std::string_view name);  // every running copy of that name
    void StopAllRoutines();
    [[nodiscard]] int RunningRoutines(std::string_view name = {}) const;

    // Delayed and repeated calls keep running while the object is inactive or the component is
    // disabled (timers such as the buff clock rely on it); they end when the component is
    // destroyed or cancelled.
    template <class C>
    void Invoke(void (C::*method)(), double delay) {
        ScheduleInvoke(KeyOf(method), [this, method] { (static_cast<C*>(this)->*method)(); }, delay, -1);
    }
    template <class C>
    void InvokeRepeating(void (C::*method)(), double first, double period) {
        ScheduleInvoke(KeyOf(method), [this, method] { (static_cast<C*>(this)->*method)(); }, first, period);
    }
    template <class C>
    void CancelInvoke(void (C::*method)()) {
        CancelInvokeKey(KeyOf(method));
    }
    void CancelInvoke();
    template <class C>
    [[nodiscard]] bool IsInvoking(void (C::*method)()) const {
        return IsInvokingKey(KeyOf(method));
    }

protected:
    virtual void OnAwake() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnUpdate(float dt) { (void)dt; }
    virtual void OnLateUpdate(float dt) { (void)dt; }
    virtual void OnFixedUpdate(float dt) { (void)dt; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationQuit() {}
    virtual void OnTriggerEnter2D(Collider2D& other) { (void)other; }
    virtual void OnTriggerExit2D(Collider2D& other) { (void)other; }

public:
    // Scene settings, read from a scene or prefab and written when an object is copied.
    virtual void Serialize(Fields& fields) { (void)fields; }

private:
    friend class GameObject;
    friend class Engine;
    friend class HookCaller;

    template <class M>
    static InvokeKey KeyOf(M method) {
        static_assert(sizeof(M) <= sizeof(InvokeKey::Bytes));
        InvokeKey key;
        std::memcpy(key.Bytes, &method, sizeof(M));
        return key;
    }
    void ScheduleInvoke(InvokeKey key, std::function<void()> call, double first, double period);
    void CancelInvokeKey(const InvokeKey& key);
    [[nodiscard]] bool IsInvokingKey(const InvokeKey& key) const;

    GameObject* m_gameObject = nullptr;
    std::string m_typeName;
    bool m_enabled = true;
    bool m_awake = false;
    bool m_started = false;
    bool m_enabledCalled = false;  // OnEnable ran and OnDisable has not
    bool m_dead = false;
};

// Calls a hook from outside the engine's own loop (physics, the window back end), guarded.
class HookCaller {
public:
    static void TriggerEnter2D(Component& component, Collider2D& other);
    static void TriggerExit2D(Component& component, Collider2D& other);
    static void Call(Component& component, std::string_view hook, const std::function<void(Component&)>& body);
};

}  // namespace engine
