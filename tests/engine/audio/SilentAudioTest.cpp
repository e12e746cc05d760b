/*
 * Checks the backend that makes no sound but keeps a record and a clock. Voices start as they
 * would in a real mixer, Advance moves time on, and a one-shot ends when the length of its WAV
 * file has passed. Tests begin with UseSilent and count on an empty record from there.
 */
#include "engine/audio/SilentAudio.hpp"

#include "engine/Log.hpp"
#include "engine/audio/Audio.hpp"

#include <gtest/gtest.h>

#include <algorithm>

using engine::Audio;
using engine::SilentAudio;

TEST(SilentAudio, OverlappingOneShotsBothSoundUntilTheirLengthRunsOut) {
    SilentAudio& audio = Audio::UseSilent();
    const double buttonLength = *SilentAudio::WavSeconds(Audio::SoundFolder() / "button.wav");
    const double upgradeLength = *SilentAudio::WavSeconds(Audio::SoundFolder() / "upgrade.wav");
    // The test needs the later sound to end first, so replacing either file with one of another
    // length can break it here.
    ASSERT_LT(buttonLength, upgradeLength);

    const auto first = audio.Start("upgrade", 0.25f, 1, false);
    audio.Advance(0.01);
    const auto second = audio.Start("button", 0.25f, 1, false);

    EXPECT_TRUE(audio.Playing(first));
    EXPECT_TRUE(audio.Playing(second)) << "a one-shot overlaps what already sounds";
    // The button has now sounded for exactly its length, which already counts as finished; the
    // upgrade is 0.01 s further on but longer.
    audio.Advance(buttonLength);
    EXPECT_TRUE(audio.Playing(first));
    EXPECT_FALSE(audio.Playing(second));
    ASSERT_EQ(audio.Played().size(), 2u);
    EXPECT_EQ(audio.Played()[1].Clip, "button");
    EXPECT_FLOAT_EQ(audio.Played()[1].Volume, 0.25f);
}

TEST(SilentAudio, LoopSoundsUntilStopped) {
    SilentAudio& audio = Audio::UseSilent();

    const auto music = audio.Start("music_main1", 0.5f, 1, true);
    // Far beyond the 8 seconds that the last test allows a file, so the voice lives on only
    // because it loops.
    audio.Advance(60);

    EXPECT_TRUE(audio.Playing(music));
    audio.Stop(music);
    EXPECT_FALSE(audio.Playing(music));
}

TEST(SilentAudio, MissingOrPathLikeClipPlaysNothing) {
    SilentAudio& audio = Audio::UseSilent();
    engine::LogCapture log;

    EXPECT_EQ(audio.Start("no_such_sound", 1, 1, false), 0u);
    // The button clip exists, so it is the path in the name that is refused.
    EXPECT_EQ(audio.Start("../sounds/button", 1, 1, false), 0u);

    EXPECT_TRUE(audio.Played().empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
}

TEST(SilentAudio, EveryCommittedSoundIsAReadableWav) {
    // The list is kept by hand, so a new sound is not checked until its name is added here. Both
    // length limits are exclusive.
    for (const char* clip : {"music_title", "music_main1", "music_main2", "music_main3", "music_main4", "music_dungeon",
                             "button", "deny", "boss", "sword0", "sword1", "sword2", "skill0", "skill1", "skill2", "skill3",
                             "reward", "upgrade", "fail", "gotcha0", "gotcha1", "hit"}) {
        const auto seconds = SilentAudio::WavSeconds(Audio::SoundFolder() / (std::string(clip) + ".wav"));
        ASSERT_TRUE(seconds) << clip;
        EXPECT_GT(*seconds, 0.05) << clip;
        EXPECT_LT(*seconds, 8.0) << clip << ": keep the loops short";
    }
}
