#pragma once
// AudioBackend: where sound goes. Voices are started from clips by name (assets/sounds/<name>.wav)
// and may overlap; a looping voice plays until stopped. Two back ends: SDL2_mixer on a real device
// and a silent one that records what played (headless runs and tests).
#include <cstdint>
#include <string_view>

namespace engine {

using VoiceId = uint64_t;  // 0: no voice

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // 0 when the clip is missing or no voice is free (logged).
    [[nodiscard]] virtual VoiceId Start(std::string_view clip, float volume, float pitch, bool loop) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    [[nodiscard]] virtual bool Playing(VoiceId voice) const = 0;
    // Real seconds since the last call; the silent back end ends its voices by it.
    virtual void Advance(double seconds) = 0;
    virtual void Pause(bool paused) = 0;
};

}  // namespace engine
