/*
 * Times real waits to check that the frame pacer holds a target rate and does not hold back an
 * uncapped loop.
 */
#include "engine/services/FramePacer.hpp"

#include "engine/Application.hpp"

#include <gtest/gtest.h>

namespace {
using engine::Application;
using engine::FramePacer;
using namespace std::chrono_literals;

TEST(FramePacer, FramesComeAtTheTargetRateAndUncappedDoesNotWait) {
    Application::SetTargetFrameRate(100);
    FramePacer pacer;
    const auto started = FramePacer::Clock::now();
    // Eleven calls enclose ten periods, 100 ms at this rate; the first call has no earlier frame
    // to wait for.
    for (int frame = 0; frame <= 10; ++frame) pacer.Wait();
    const auto paced = FramePacer::Clock::now() - started;
    Application::SetTargetFrameRate(0);
    const auto uncappedStart = FramePacer::Clock::now();
    for (int frame = 0; frame <= 10; ++frame) pacer.Wait();
    const auto uncapped = FramePacer::Clock::now() - uncappedStart;
    // The rate is global, so it is set to 60 again before the checks.
    Application::SetTargetFrameRate(60);

    EXPECT_GE(paced, 95ms) << "ten frame periods of 10 ms";
    EXPECT_LT(paced, 1s);
    EXPECT_LT(uncapped, 5ms);
}

}  // namespace
