#pragma once
// The hook boundary: a fault inside one component's hook is logged and ends only that hook.
#include "engine/Component.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"

#include <exception>

namespace engine::detail {

// Hooks running now (main thread). engine::Destroy asked for inside one waits until the engine
// is back in charge, so no hook pulls its own object or tree away under the caller.
inline int g_hookDepth = 0;

template <class Body>
void CallHook(Component& component, const char* hook, Body&& body) noexcept {
    ++g_hookDepth;
    struct Leave {
        ~Leave() { --g_hookDepth; }
    } leave;
    try {
        body();
    } catch (const std::exception& e) {
        Log::Error("{}.{} on '{}': {}", component.TypeName(), hook, component.GetGameObject().Name(), e.what());
    } catch (...) {
        Log::Error("{}.{} on '{}': unknown fault", component.TypeName(), hook, component.GetGameObject().Name());
    }
}

}  // namespace engine::detail
