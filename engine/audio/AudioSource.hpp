#pragma once
// AudioSource: a player on an object. Play() starts its clip from the beginning (also when it
// already plays), looping when told; PlayOneShot() adds a sound on top without cutting anything.
// Pitch applies to what starts next; volume also to what sounds now (a settings slider moves it).
// Disabling the source stops its clip; one-shots finish on their own.
#include "engine/Component.hpp"
#include "engine/audio/AudioBackend.hpp"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class AudioSource : public Component {
public:
    AudioSource() = default;
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    void Play();
    void Stop();
    // volumeScale multiplies the source's volume for this sound only.
    void PlayOneShot(std::string_view clip, float volumeScale = 1);
    [[nodiscard]] bool IsPlaying() const;

    [[nodiscard]] const std::string& Clip() const { return m_clip; }
    void SetClip(std::string clip) { m_clip = std::move(clip); }
    [[nodiscard]] bool Loop() const { return m_loop; }
    void SetLoop(bool loop) { m_loop = loop; }
    [[nodiscard]] float Volume() const { return m_volume; }
    void SetVolume(float volume);
    [[nodiscard]] float Pitch() const { return m_pitch; }
    void SetPitch(float pitch) { m_pitch = pitch; }

    void Serialize(Fields& fields) override;

private:
    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override;

    std::string m_clip;
    bool m_loop = false;
    float m_volume = 1;
    float m_pitch = 1;
    bool m_playOnAwake = false;
    VoiceId m_voice = 0;
    std::vector<std::pair<VoiceId, float>> m_oneShots;  // still sounding, with their volume scale
};

}  // namespace engine
