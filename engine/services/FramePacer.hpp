#pragma once
// FramePacer: holds a windowed game to Application's target frame rate by sleeping out the rest
// of each frame (a rate of 0 or less runs uncapped), and says whether a frame runs at all while the
// window is in the background. Headless runs never pace.
#include <chrono>

namespace engine {

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    // The frame period for the current target rate; zero when uncapped.
    [[nodiscard]] static Clock::duration Period();
    // Sleeps until the next frame is due; a frame that ran late starts the count again, so a
    // slow frame never makes the following ones hurry.
    void Wait();
    // Whether the loop steps the engine now: always with focus, otherwise only when the game keeps
    // running in the background.
    [[nodiscard]] static bool RunsFrame(bool windowFocused);
    // Keeps the screen awake while the sleep time-out says never sleep (needs SDL's video).
    static void ApplySleepTimeout();

private:
    Clock::time_point m_due{};
    bool m_started = false;
};

}  // namespace engine
