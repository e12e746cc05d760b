#pragma once
// Time: the clock of the running engine. Game time advances by the frame time; headless runs step
// a fixed 1/60 s so they repeat exactly.
#include <cstdint>

namespace engine {

struct Time {
    [[nodiscard]] static double Now();            // game seconds since start
    [[nodiscard]] static float DeltaTime();       // this frame's game seconds
    [[nodiscard]] static float FixedDeltaTime();  // 0.02
    [[nodiscard]] static double Realtime();       // seconds since start, wall clock (headless: = Now)
    [[nodiscard]] static uint64_t FrameCount();
};

}  // namespace engine
