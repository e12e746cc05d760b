#pragma once
// MixerAudio: voices on SDL2_mixer channels. Clips load once per name; a pitch other than 1 plays
// a resampled copy (SDL2_mixer has no pitch of its own), kept per clip and pitch.
#include "engine/audio/AudioBackend.hpp"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

struct Mix_Chunk;

namespace engine {

class MixerAudio : public AudioBackend {
public:
    // Nothing when the device cannot be opened.
    [[nodiscard]] static std::unique_ptr<MixerAudio> Open(std::filesystem::path soundFolder);
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    VoiceId Start(std::string_view clip, float volume, float pitch, bool loop) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    bool Playing(VoiceId voice) const override;
    void Advance(double) override {}
    void Pause(bool paused) override;

private:
    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const noexcept;
    };
    struct Clip {
        std::unique_ptr<Mix_Chunk, ChunkDeleter> Chunk;
        std::vector<unsigned char> Samples;  // owned bytes of a resampled copy
    };

    explicit MixerAudio(std::filesystem::path soundFolder, int deviceChannels);
    [[nodiscard]] Mix_Chunk* ChunkFor(std::string_view clip, float pitch);
    [[nodiscard]] int ChannelOf(VoiceId voice) const;

    std::filesystem::path m_folder;
    int m_deviceChannels = 2;
    std::map<std::string, Clip, std::less<>> m_clips;
    std::map<std::pair<std::string, int>, Clip> m_pitched;  // pitch in hundredths
    std::vector<VoiceId> m_channelVoice;
    VoiceId m_next = 1;
    bool m_paused = false;
};

}  // namespace engine
