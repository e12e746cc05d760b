/*
 * Keeps posted calls in order and runs them in batches, each call under Guard; empty functions are
 * not queued.
 */
#include "engine/services/ServiceQueue.hpp"

#include "engine/Guard.hpp"

namespace engine {

ServiceQueue& ServiceQueue::Main() {
    static ServiceQueue queue;
    return queue;
}

void ServiceQueue::Post(std::function<void()> call) {
    if (call) m_calls.push_back(std::move(call));
}

void ServiceQueue::RunDue() {
    std::vector<std::function<void()>> due;
    // Swapping first means a call that posts never grows the vector being walked.
    due.swap(m_calls);
    for (auto& call : due) Guard("service callback", call);
}

}  // namespace engine
