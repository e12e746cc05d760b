/*
 * Forwards a component's routines and delayed calls to the current engine, passing the component
 * as owner so that they can be found, counted and cancelled by it. SetEnabled keeps OnEnable and
 * OnDisable paired through m_enabledCalled and queues a first start. HookCaller lets outside code
 * run hooks through the same guard, with the trigger hooks skipped on inactive or disabled
 * components.
 */
#include "engine/Component.hpp"

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/detail/CallHook.hpp"

namespace engine {

Component::~Component() = default;

Transform& Component::GetTransform() const { return m_gameObject->GetTransform(); }

bool Component::IsActiveAndEnabled() const { return m_enabled && !m_dead && m_gameObject->ActiveInHierarchy(); }

void Component::SetEnabled(bool enabled) {
    if (m_enabled == enabled) return;
    m_enabled = enabled;
    // Before waking, after death or under an inactive object just the flag changes and no hook
    // runs.
    if (m_dead || !m_awake || !m_gameObject->ActiveInHierarchy()) return;
    if (enabled && !m_enabledCalled) {
        // Set before the hook, so an OnEnable that disables its own component still gets its
        // matching OnDisable.
        m_enabledCalled = true;
        detail::CallHook(*this, "OnEnable", [this] { OnEnable(); });
        if (!m_started) Engine::Current().QueueStart(*this);
    } else if (!enabled && m_enabledCalled) {
        m_enabledCalled = false;
        detail::CallHook(*this, "OnDisable", [this] { OnDisable(); });
    }
}

void Component::StartRoutine(Routine routine, std::string_view name) {
    Engine::Current().StartRoutine(*this, std::move(routine), std::string(name));
}

void Component::StopRoutine(std::string_view name) {
    const std::string key(name);
    Engine::Current().StopRoutines(*this, &key);
}

void Component::StopAllRoutines() { Engine::Current().StopRoutines(*this, nullptr); }

int Component::RunningRoutines(std::string_view name) const {
    const std::string key(name);
    // An empty name counts all of this component's routines, whereas StopRoutine with an empty
    // name matches those started without one.
    return Engine::Current().CountRoutines(*this, name.empty() ? nullptr : &key);
}

void Component::ScheduleInvoke(InvokeKey key, std::function<void()> call, double first, double period) {
    if (m_dead) return;
    Engine::Current().ScheduleInvoke(*this, key, std::move(call), first, period);
}

void Component::CancelInvokeKey(const InvokeKey& key) { Engine::Current().CancelInvokes(*this, &key); }

void Component::CancelInvoke() { Engine::Current().CancelInvokes(*this, nullptr); }

bool Component::IsInvokingKey(const InvokeKey& key) const { return Engine::Current().IsInvoking(*this, key); }

void HookCaller::TriggerEnter2D(Component& component, Collider2D& other) {
    if (!component.IsActiveAndEnabled()) return;
    detail::CallHook(component, "OnTriggerEnter2D", [&] { component.OnTriggerEnter2D(other); });
}

void HookCaller::TriggerExit2D(Component& component, Collider2D& other) {
    if (!component.IsActiveAndEnabled()) return;
    detail::CallHook(component, "OnTriggerExit2D", [&] { component.OnTriggerExit2D(other); });
}

void HookCaller::Call(Component& component, std::string_view hook, const std::function<void(Component&)>& body) {
    // A string_view need not end in a null character, so the name is copied before c_str() hands
    // it on.
    const std::string name(hook);
    detail::CallHook(component, name.c_str(), [&] { body(component); });
}

}  // namespace engine
