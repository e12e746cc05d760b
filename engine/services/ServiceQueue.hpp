#pragma once
// ServiceQueue: calls that platform services owe the game, run on the main thread at a later
// frame than the one that posted them (never inside the call that caused them). The engine runs
// RunDue() once at the start of every frame.
#include <functional>
#include <vector>

namespace engine {

class ServiceQueue {
public:
    static ServiceQueue& Main();

    void Post(std::function<void()> call);
    // Runs what was posted before this call, in order; what those calls post waits a frame.
    void RunDue();
    [[nodiscard]] bool Empty() const { return m_calls.empty(); }
    void Clear() { m_calls.clear(); }

private:
    std::vector<std::function<void()>> m_calls;
};

}  // namespace engine
