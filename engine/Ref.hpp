#pragma once
// Ref<T>: a weak handle to a scene object or component. It reads as absent once the target is
// destroyed; using an absent ref with -> throws MissingReference, which the engine catches at the
// hook boundary.
#include "engine/Object.hpp"

#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace engine {

class MissingReference : public std::runtime_error {
public:
    explicit MissingReference(const std::string& what) : std::runtime_error("missing reference: " + what) {}
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* target) {  // NOLINT: implicit from a pointer, like the engine's own handles
        if (target && !target->IsDestroyed()) {
            m_target = target;
            m_life = target->LifeToken();
        }
    }
    Ref(T& target) : Ref(&target) {}  // NOLINT

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}  // NOLINT

    [[nodiscard]] T* Get() const { return m_life.expired() ? nullptr : m_target; }
    [[nodiscard]] T* operator->() const { return &Require(); }
    [[nodiscard]] T& operator*() const { return Require(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() { *this = Ref{}; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    T& Require() const {
        if (T* target = Get()) return *target;
        throw MissingReference(typeid(T).name());
    }

    T* m_target = nullptr;
    std::weak_ptr<const char> m_life;
};

}  // namespace engine
