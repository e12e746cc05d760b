#pragma once
// Routine: a waiting routine written as a C++20 coroutine. Write routines as member functions
// that take their parameters by value; a routine belongs to the component that started it and
// ends when that object is deactivated or destroyed (checked before every resume).
//
//   engine::Routine Toast::Life() { co_await engine::WaitSeconds(0.99f); GiveBack(); }
#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace engine {


class Routine {
public:
    struct promise_type {
        std::coroutine_handle<> Continuation;  // the routine awaiting this one, if any
        std::exception_ptr Fault;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { Fault = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : m_handle(h) {}
    Routine(Routine&& o) noexcept : m_handle(std::exchange(o.m_handle, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            m_handle = std::exchange(o.m_handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    [[nodiscard]] bool Valid() const { return static_cast<bool>(m_handle); }
    Handle Release() { return std::exchange(m_handle, {}); }

    // Awaiting a routine runs it as a child; the parent goes on when the child ends.
    bool await_ready() const noexcept { return !m_handle || m_handle.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent) noexcept {
        m_handle.promise().Continuation = parent;
        return m_handle;
    }
    void await_resume() {
        if (m_handle && m_handle.promise().Fault) std::rethrow_exception(m_handle.promise().Fault);
    }

private:
    void Reset() {
        if (m_handle) m_handle.destroy();
        m_handle = {};
    }
    Handle m_handle;
};

// What a suspended routine waits for. The scheduler resumes it on a later frame once ready.
struct WaitState {
    enum class Kind { None, GameTime, RealTime, Frame, Until };
    Kind What = Kind::None;
    double At = 0;
    std::function<bool()> Until;
};

namespace detail {
void Suspend(std::coroutine_handle<> leaf, WaitState wait);
}

// Resumes once game time has moved on by the given seconds (a wait shorter than a frame, or
// zero, resumes on the next frame).
struct WaitSeconds {
    explicit WaitSeconds(double seconds) : Seconds(seconds) {}
    double Seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const;
    void await_resume() const noexcept {}
};

struct WaitSecondsRealtime {
    explicit WaitSecondsRealtime(double seconds) : Seconds(seconds) {}
    double Seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const;
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const;
    void await_resume() const noexcept {}
};

// Resumes on the first later frame on which the condition holds (checked once a frame).
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> condition) : Condition(std::move(condition)) {}
    std::function<bool()> Condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const;
    void await_resume() const noexcept {}
};

}  // namespace engine
