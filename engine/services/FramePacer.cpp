/*
 * Paces a loop against one due time: Wait sleeps up to it, then moves it on by one period instead
 * of counting from the wake-up, so small oversleeps do not add up.
 */
#include "engine/services/FramePacer.hpp"

#include "engine/Application.hpp"

#include <SDL.h>

#include <thread>

namespace engine {

FramePacer::Clock::duration FramePacer::Period() {
    const int rate = Application::TargetFrameRate();
    if (rate <= 0) return Clock::duration::zero();
    return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate));
}

void FramePacer::Wait() {
    const auto period = Period();
    const auto now = Clock::now();
    if (period == Clock::duration::zero()) {
        m_started = false;
        return;
    }
    // At 50 frames a second the period is 20 ms: 10 ms late skips the sleep and keeps the beat, 25
    // ms late starts again from now.
    if (!m_started || now > m_due + period) {
        m_started = true;
        m_due = now + period;
        return;
    }
    std::this_thread::sleep_until(m_due);
    m_due += period;
}

bool FramePacer::RunsFrame(bool windowFocused) { return windowFocused || Application::RunInBackground(); }

void FramePacer::ApplySleepTimeout() {
    if (Application::SleepTimeout() == Application::kNeverSleep)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

}  // namespace engine
