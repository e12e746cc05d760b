#pragma once
// EventList: one argument-less event of the event hub. Handlers are bound to an object and one
// of its methods; subscribing appends, unsubscribing removes the last entry with the same object
// and method. A raise calls the list as it stood when the raise began, so handlers may
// unsubscribe (or others subscribe) during it without disturbing it.
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class EventList {
public:
    template <class C>
    void Subscribe(C* object, void (C::*method)()) {
        auto next = std::make_shared<std::vector<Handler>>(*m_handlers);
        next->push_back({object, KeyOf(method), [object, method] { (object->*method)(); }});
        m_handlers = std::move(next);
    }

    template <class C>
    void Unsubscribe(C* object, void (C::*method)()) {
        const auto key = KeyOf(method);
        for (size_t i = m_handlers->size(); i-- > 0;) {
            const Handler& h = (*m_handlers)[i];
            if (h.Object == object && h.Method == key) {
                auto next = std::make_shared<std::vector<Handler>>(*m_handlers);
                next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
                m_handlers = std::move(next);
                return;
            }
        }
    }

    void Raise() const {
        const auto handlers = m_handlers;  // the list as it stood when the raise began
        for (const Handler& h : *handlers) h.Call();
    }

    [[nodiscard]] size_t Count() const { return m_handlers->size(); }
    void Clear() { m_handlers = std::make_shared<std::vector<Handler>>(); }

private:
    using MethodKey = std::array<unsigned char, sizeof(void (EventList::*)())>;
    struct Handler {
        const void* Object = nullptr;
        MethodKey Method{};
        std::function<void()> Call;
    };
    template <class M>
    static MethodKey KeyOf(M method) {
        static_assert(sizeof(M) <= sizeof(MethodKey));
        MethodKey key{};
        std::memcpy(key.data(), &method, sizeof(M));
        return key;
    }

    std::shared_ptr<const std::vector<Handler>> m_handlers = std::make_shared<std::vector<Handler>>();
};

}  // namespace engine
