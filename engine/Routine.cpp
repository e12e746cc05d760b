/*
 * Connects the awaitable types to the engine's scheduler: each wait turns into a WaitState that is
 * handed over with the suspended coroutine's handle.
 */
#include "engine/Routine.hpp"

#include "engine/Engine.hpp"

namespace engine {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    // A finished child transfers straight to the parent awaiting it; without one, the no-op handle
    // returns control to whoever resumed the routine.
    if (auto next = h.promise().Continuation) return next;
    return std::noop_coroutine();
}

void detail::Suspend(std::coroutine_handle<> leaf, WaitState wait) { Engine::Current().Suspend(leaf, std::move(wait)); }

void WaitSeconds::await_suspend(std::coroutine_handle<> h) const {
    // The deadline is absolute: waiting 0.5 at game time 12 stores 12.5.
    detail::Suspend(h, {WaitState::Kind::GameTime, Engine::Current().Now() + Seconds, {}});
}

void WaitSecondsRealtime::await_suspend(std::coroutine_handle<> h) const {
    detail::Suspend(h, {WaitState::Kind::RealTime, Engine::Current().Realtime() + Seconds, {}});
}

void NextFrame::await_suspend(std::coroutine_handle<> h) const { detail::Suspend(h, {WaitState::Kind::Frame, 0, {}}); }

void WaitUntil::await_suspend(std::coroutine_handle<> h) const {
    detail::Suspend(h, {WaitState::Kind::Until, 0, Condition});
}

}  // namespace engine
