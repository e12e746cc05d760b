/*
 * Runs the real mixer code on a driver that makes no sound, covering overlap, pitch, stopping and
 * pausing. Each test opens its own mixer, is skipped if that fails, and follows its sounds by the
 * ids that Start returns, where 0 means nothing was started.
 */
#include "engine/audio/MixerAudio.hpp"

#include "engine/audio/Audio.hpp"

#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <cstdlib>

using engine::MixerAudio;

// SDL's dummy driver mixes into nothing at the device's pace, so the SDL2_mixer path runs for real.
TEST(MixerAudio, PlaysOverlappingVoicesAtAnyPitchAndStopsThem) {
    // Has to come before Open, because SDL reads the variable when it starts its audio. The last
    // argument replaces a value that is already set.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto mixer = MixerAudio::Open(engine::Audio::SoundFolder());
    if (!mixer) GTEST_SKIP() << "no dummy sound driver in this SDL";

    const auto music = mixer->Start("music_title", 0.5f, 1, true);
    const auto high = mixer->Start("upgrade", 0.25f, 1.5f, false);
    const auto low = mixer->Start("upgrade", 0.25f, 0.5f, false);

    EXPECT_NE(music, 0u);
    EXPECT_TRUE(mixer->Playing(music));
    EXPECT_TRUE(mixer->Playing(high)) << "a resampled copy plays beside the others";
    EXPECT_TRUE(mixer->Playing(low));
    mixer->Stop(music);
    EXPECT_FALSE(mixer->Playing(music));
    EXPECT_EQ(mixer->Start("no_such_sound", 1, 1, false), 0u);
}

TEST(MixerAudio, SoundStartedWhilePausedWaitsForTheResume) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto mixer = MixerAudio::Open(engine::Audio::SoundFolder());
    if (!mixer) GTEST_SKIP() << "no dummy sound driver in this SDL";

    const auto music = mixer->Start("music_title", 0.5f, 1, true);
    mixer->Pause(true);  // the window went to the background; the idle battle goes on
    const auto hit = mixer->Start("hit", 1, 1, false);

    // With -1, SDL2_mixer returns how many channels are paused. The count of 2 covers the looping
    // music as well as the hit, so both run on ordinary channels.
    EXPECT_EQ(Mix_Paused(-1), 2) << "a hit started meanwhile is not heard until the game is back";
    mixer->Pause(false);
    EXPECT_EQ(Mix_Paused(-1), 0);
    EXPECT_TRUE(mixer->Playing(music));
    EXPECT_TRUE(mixer->Playing(hit));
}
