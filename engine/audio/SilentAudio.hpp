#pragma once
// SilentAudio: plays nothing and remembers every start, so tests can ask what sounded, how loud and
// whether it still sounds. A clip sounds for the length of its WAV file, or until stopped.
#include "engine/audio/AudioBackend.hpp"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct PlayRecord {
    std::string Clip;
    float Volume = 1;
    float Pitch = 1;
    bool Loop = false;
    double At = 0;  // s on the back end's clock
    VoiceId Voice = 0;
};

class SilentAudio : public AudioBackend {
public:
    explicit SilentAudio(std::filesystem::path soundFolder);

    VoiceId Start(std::string_view clip, float volume, float pitch, bool loop) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    bool Playing(VoiceId voice) const override;
    void Advance(double seconds) override;
    void Pause(bool paused) override { m_paused = paused; }

    [[nodiscard]] const std::vector<PlayRecord>& Played() const { return m_played; }
    [[nodiscard]] int CountOf(std::string_view clip) const;
    [[nodiscard]] std::vector<std::string> Sounding() const;  // clips of the voices still playing
    [[nodiscard]] float VolumeOf(VoiceId voice) const;
    void ClearRecords() { m_played.clear(); }

    // Seconds of sound in a WAV file, from its header; empty when it is no readable WAV.
    [[nodiscard]] static std::optional<double> WavSeconds(const std::filesystem::path& file);

private:
    struct Voice {
        std::string Clip;
        double Ends = 0;  // on m_clock; ignored while looping
        bool Loop = false;
        float Volume = 1;
    };

    std::filesystem::path m_folder;
    std::map<std::string, double, std::less<>> m_lengths;
    std::map<VoiceId, Voice> m_voices;
    std::vector<PlayRecord> m_played;
    double m_clock = 0;
    VoiceId m_next = 1;
    bool m_paused = false;
};

}  // namespace engine
