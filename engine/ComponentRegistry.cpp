/*
 * Keeps the process-wide tables that link component names to factories, types to names,
 * "Class.Method" strings to calls and classes to instance finders. Registration fills them, a
 * later entry replacing an earlier one under the same key. Actions::Invoke looks up the call
 * first, then picks a receiver from the target, the class's finder or a search of the active and
 * then the persistent scene, and finally runs the call on it.
 */
#include "engine/ComponentRegistry.hpp"

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/Scene.hpp"

#include <cxxabi.h>
#include <map>
#include <typeindex>

namespace engine {
namespace {
struct Registry {
    // std::less<> allows lookup by string_view without building a std::string.
    std::map<std::string, ComponentRegistry::Factory, std::less<>> Factories;
    std::map<std::type_index, std::string> Names;
    std::map<std::string, ActionCall, std::less<>> Actions;  // "Class.Method"
    std::map<std::string, std::function<Component*()>, std::less<>> Instances;
};

// A function-local static is built on first use, so registration does not depend on the order in
// which other files initialise.
Registry& TheRegistry() {
    static Registry registry;  // filled during static initialisation of every library
    return registry;
}

std::string Demangle(const char* name) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> out(abi::__cxa_demangle(name, nullptr, nullptr, &status), std::free);
    std::string full = status == 0 && out ? out.get() : name;
    const size_t colon = full.rfind("::");
    // "engine::Transform" has its last "::" at 6, so the part from 8 on, "Transform", is returned.
    return colon == std::string::npos ? full : full.substr(colon + 2);
}

// Searches depth first, parents before children and roots in order; an inactive object hides its
// whole subtree.
Component* FindInScene(const Scene& scene, std::string_view className) {
    Component* found = nullptr;
    auto visit = [&](auto& self, const GameObject& o) -> void {
        if (found || !o.ActiveInHierarchy()) return;
        if (auto* c = o.GetComponentByName(className)) {
            found = c;
            return;
        }
        for (auto* child : o.Children()) self(self, *child);
    };
    for (auto* root : scene.Roots()) visit(visit, *root);
    return found;
}
}  // namespace

void ComponentRegistry::Add(const std::string& name, const std::type_info& type, Factory factory) {
    TheRegistry().Factories[name] = std::move(factory);
    TheRegistry().Names[std::type_index(type)] = name;
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name) {
    auto& factories = TheRegistry().Factories;
    auto it = factories.find(name);
    if (it == factories.end()) return nullptr;
    return it->second();
}

bool ComponentRegistry::Has(std::string_view name) { return TheRegistry().Factories.contains(name); }

std::string ComponentRegistry::NameOf(const std::type_info& type) {
    auto& names = TheRegistry().Names;
    auto it = names.find(std::type_index(type));
    return it != names.end() ? it->second : Demangle(type.name());
}

std::vector<std::string> ComponentRegistry::Names() {
    std::vector<std::string> names;
    for (const auto& [name, factory] : TheRegistry().Factories) names.push_back(name);
    return names;
}

void Actions::Add(std::string className, std::string method, ActionCall call) {
    TheRegistry().Actions[className + "." + method] = std::move(call);
}

void Actions::SetInstanceFinder(std::string className, std::function<Component*()> finder) {
    TheRegistry().Instances[std::move(className)] = std::move(finder);
}

bool Actions::Exists(std::string_view qualified) { return TheRegistry().Actions.contains(qualified); }

std::vector<std::string> Actions::Names() {
    std::vector<std::string> names;
    for (const auto& [name, call] : TheRegistry().Actions) names.push_back(name);
    return names;
}

bool Actions::Invoke(GameObject* target, std::string_view qualified, int argument) {
    auto& registry = TheRegistry();
    auto it = registry.Actions.find(qualified);
    if (it == registry.Actions.end()) {
        Log::Error("action '{}' does not exist", qualified);
        return false;
    }
    // "MenuManager.MainMenuOpen" has its dot at 11, which leaves "MenuManager".
    const std::string_view className = qualified.substr(0, qualified.find('.'));
    Component* receiver = nullptr;
    if (target) {
        // A given target is final: if it lacks the component, the call fails rather than falling
        // back to another instance.
        receiver = target->GetComponentByName(className);
    } else if (auto finder = registry.Instances.find(className); finder != registry.Instances.end()) {
        receiver = finder->second();
    } else {
        Engine& engine = Engine::Current();
        receiver = FindInScene(engine.ActiveScene(), className);
        if (!receiver) receiver = FindInScene(engine.PersistentScene(), className);
    }
    if (!receiver) {
        Log::Error("action '{}': no {} to receive it", qualified, className);
        return false;
    }
    // Bound actions cast the receiver to their class unchecked, so it must be a component of the
    // class named before the dot.
    it->second(*receiver, argument);
    return true;
}

}  // namespace engine
