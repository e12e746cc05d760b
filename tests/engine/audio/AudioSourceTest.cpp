/*
 * Checks how an audio source turns calls to play, volume changes and hiding into voices. A silent
 * backend stands behind it and records what was started, so tests can ask for the order of starts,
 * what still sounds and how loud. The fixture installs that backend before a test spawns its
 * sources, and letting time pass is what ends one-shots.
 */
#include "../EngineFixture.hpp"

#include "engine/audio/Audio.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/SilentAudio.hpp"

#include <algorithm>

using engine::AudioSource;

namespace {

class AudioSourceTest : public HeadlessEngine {
protected:
    void SetUp() override {
        HeadlessEngine::SetUp();
        m_audio = &engine::Audio::UseSilent();
    }
    engine::SilentAudio& Audio() { return *m_audio; }

private:
    // Only points at the backend; the fixture does not own or delete it.
    engine::SilentAudio* m_audio = nullptr;
};

}  // namespace

TEST_F(AudioSourceTest, MusicRestartsFromTheBeginningAndLoops) {
    auto& music = Spawn<AudioSource>("Muzik");
    music.SetLoop(true);
    music.SetClip("music_main2");
    music.SetVolume(0.5f);

    music.Play();
    Seconds(10);
    music.Play();

    EXPECT_TRUE(music.IsPlaying());
    // CountOf counts starts, including the voice that the second Play ended, while Sounding lists
    // what is still heard.
    EXPECT_EQ(Audio().CountOf("music_main2"), 2) << "playing the same clip again restarts it";
    EXPECT_EQ(Audio().Sounding(), (std::vector<std::string>{"music_main2"})) << "one music voice at a time";
    EXPECT_FLOAT_EQ(Audio().Played().back().Volume, 0.5f);
    EXPECT_TRUE(Audio().Played().back().Loop);
}

TEST_F(AudioSourceTest, OneShotsOverlapAndSilentVolumeStillPlaysMusic) {
    auto& music = Spawn<AudioSource>("music");
    music.SetLoop(true);
    music.SetClip("music_main1");
    music.Play();
    auto& effects = Spawn<AudioSource>("effects");
    effects.SetVolume(0);
    effects.SetPitch(1);

    effects.PlayOneShot("upgrade");
    Frames(1);
    effects.PlayOneShot("button");

    auto sounding = Audio().Sounding();
    // Sorted so that the comparison does not depend on the order in which voices are listed.
    std::sort(sounding.begin(), sounding.end());
    EXPECT_EQ(sounding, (std::vector<std::string>{"button", "music_main1", "upgrade"}));
    EXPECT_FLOAT_EQ(Audio().Played().back().Volume, 0.0f) << "a one-shot at volume 0 is silent";
    // Long enough for both short effects to run out; the looping music is all that remains.
    Seconds(2);
    EXPECT_EQ(Audio().Sounding(), (std::vector<std::string>{"music_main1"}));
}

TEST_F(AudioSourceTest, HidingTheSourceStopsItsMusic) {
    auto& music = Spawn<AudioSource>("music");
    music.SetLoop(true);
    music.SetClip("music_dungeon");
    music.Play();

    music.GetGameObject().SetActive(false);

    EXPECT_FALSE(music.IsPlaying());
    EXPECT_TRUE(Audio().Sounding().empty());
}

TEST_F(AudioSourceTest, MovingTheVolumeReachesWhatSoundsNow) {
    auto& music = Spawn<AudioSource>("music");
    music.SetLoop(true);
    music.SetClip("music_main3");
    music.Play();
    auto& effects = Spawn<AudioSource>("effects");
    effects.PlayOneShot("gotcha1", 0.5f);

    music.SetVolume(0.2f);
    effects.SetVolume(0.6f);

    // Played keeps the order of starts, so index 0 is the music and index 1 the effect. The
    // one-shot's own 0.5 is multiplied by the source's new 0.6, which gives 0.3.
    EXPECT_FLOAT_EQ(Audio().VolumeOf(Audio().Played()[0].Voice), 0.2f);
    EXPECT_FLOAT_EQ(Audio().VolumeOf(Audio().Played()[1].Voice), 0.3f) << "a one-shot keeps its own scale";
}
