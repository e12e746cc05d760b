/*
 * Fills a queue with inactive copies of a template, hands them out from the head and takes them
 * back at the tail. The queue holds weak refs, so a copy destroyed elsewhere reads as absent and
 * is dropped when it reaches the head in Take.
 */
#include "engine/ObjectPool.hpp"

#include "engine/Fields.hpp"
#include "engine/Log.hpp"
#include "engine/SceneManager.hpp"

namespace engine {

void PoolDescriptor::Serialize(Fields& fields) {
    fields("template", templateObject);
    fields("count", count);
    fields("tfPoolParent", tfPoolParent);
}

PoolQueue PoolQueue::InsertQueue(const PoolDescriptor& descriptor, GameObject& poolObject) {
    PoolQueue queue;
    GameObject* original = descriptor.templateObject.Get();
    if (!original) {
        if (descriptor.count > 0) Log::Error("pool '{}': a descriptor has no template", poolObject.Name());
        return queue;
    }
    GameObject* parent = descriptor.tfPoolParent.Get() ? descriptor.tfPoolParent.Get() : &poolObject;
    const Vec3 at = poolObject.GetTransform().Position();
    for (int i = 0; i < descriptor.count; ++i) {
        // The copy is built without a parent and woken by Instantiate; only then is it switched
        // off and moved under the pool parent.
        GameObject& copy = SceneManager::Instantiate(*original, at, nullptr);
        copy.SetActive(false);
        copy.SetParent(parent, true);
        queue.m_queue.emplace_back(&copy);
    }
    return queue;
}

GameObject* PoolQueue::Take(Vec3 position, std::string_view what, bool quiet) {
    while (!m_queue.empty() && !m_queue.front().Get()) m_queue.pop_front();  // destroyed with a scene
    if (m_queue.empty()) {
        if (!quiet) Log::Debug("pool: no {} left to show", what);
        return nullptr;
    }
    GameObject* object = m_queue.front().Get();
    m_queue.pop_front();
    // Placed before activation, so enable hooks already see the new position.
    object->GetTransform().SetPosition(position);
    object->SetActive(true);
    return object;
}

void PoolQueue::GiveBack(GameObject& object) {
    m_queue.emplace_back(&object);
    object.SetActive(false);
}

}  // namespace engine
