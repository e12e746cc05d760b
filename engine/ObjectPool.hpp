#pragma once
// Object pools: a descriptor (template, count, parent) becomes one FIFO queue of inactive copies
// when the pool's scene starts. Pools never grow; a take from an empty queue is a debug line and
// nothing else. Pooled objects give themselves back by joining the tail and deactivating.
// ("template", a C++ keyword, is spelled templateObject here; the scene key stays "template".)
#include "engine/GameObject.hpp"
#include "engine/Math.hpp"
#include "engine/Ref.hpp"

#include <deque>
#include <string_view>

namespace engine {

class Fields;

struct PoolDescriptor {
    Ref<GameObject> templateObject;
    int count = 0;
    Ref<GameObject> tfPoolParent;

    void Serialize(Fields& fields);
};

class PoolQueue {
public:
    // InsertQueue: count inactive copies of the template at the pool object's position, parented
    // to tfPoolParent or else to the pool object.
    static PoolQueue InsertQueue(const PoolDescriptor& descriptor, GameObject& poolObject);

    // The head of the queue placed at the point and activated (its enable hooks run before this
    // returns); nullptr and a debug line when empty (no line when quiet).
    GameObject* Take(Vec3 position, std::string_view what, bool quiet = false);
    void GiveBack(GameObject& object);

    [[nodiscard]] size_t Size() const { return m_queue.size(); }
    [[nodiscard]] bool Empty() const { return m_queue.empty(); }
    [[nodiscard]] GameObject* Peek() const { return m_queue.empty() ? nullptr : m_queue.front().Get(); }

private:
    std::deque<Ref<GameObject>> m_queue;
};

}  // namespace engine
