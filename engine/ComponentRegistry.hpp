#pragma once
// ComponentRegistry: component types by name, so scenes can name them, and their button actions
// ("Class.Method" with an optional int). A feature registers itself in its .cpp:
//   VELMIRE_COMPONENT(Halo)
// and, when it has buttons, lists them in   static void BindActions(engine::ActionTable<Halo>& a);
#include "engine/Component.hpp"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace engine {

class GameObject;

using ActionCall = std::function<void(Component&, int)>;

class Actions {
public:
    [[nodiscard]] static bool Exists(std::string_view qualified);
    // Runs "Class.Method" on the target's component of that class, or, without a target, on the
    // class's scene instance (its Instance accessor, else the first active one in the scene).
    // False (logged) when the action or its receiver is missing.
    static bool Invoke(GameObject* target, std::string_view qualified, int argument = 0);
    [[nodiscard]] static std::vector<std::string> Names();

    static void Add(std::string className, std::string method, ActionCall call);
    static void SetInstanceFinder(std::string className, std::function<Component*()> finder);
};

template <class T>
class ActionTable {
public:
    explicit ActionTable(std::string className) : m_className(std::move(className)) {}
    void Bind(std::string_view method, void (T::*call)()) {
        Actions::Add(m_className, std::string(method), [call](Component& c, int) { (static_cast<T&>(c).*call)(); });
    }
    void Bind(std::string_view method, void (T::*call)(int)) {
        Actions::Add(m_className, std::string(method),
                     [call](Component& c, int argument) { (static_cast<T&>(c).*call)(argument); });
    }

private:
    std::string m_className;
};

class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    template <class T>
    static bool Register(std::string name) {
        Add(name, typeid(T), [] { return std::make_unique<T>(); });
        if constexpr (requires(ActionTable<T>& table) { T::BindActions(table); }) {
            ActionTable<T> table(name);
            T::BindActions(table);
        }
        if constexpr (requires { T::Instance(); })
            Actions::SetInstanceFinder(name, [] { return static_cast<Component*>(&T::Instance()); });
        return true;
    }

    [[nodiscard]] static std::unique_ptr<Component> Create(std::string_view name);
    [[nodiscard]] static bool Has(std::string_view name);
    // The registered name of a type; the compiler's name when the type is not registered.
    [[nodiscard]] static std::string NameOf(const std::type_info& type);
    [[nodiscard]] static std::vector<std::string> Names();

private:
    static void Add(const std::string& name, const std::type_info& type, Factory factory);
};

}  // namespace engine

#define VELMIRE_COMPONENT(Class)                                                                   \
    namespace {                                                                                    \
    [[maybe_unused]] const bool kVelmireRegistered##Class = ::engine::ComponentRegistry::Register<Class>(#Class); \
    }
