/*
 * Plays clips on a fixed set of SDL2_mixer channels. Start gets a chunk from ChunkFor, which loads
 * or resamples it on first use, then takes the first idle channel and notes a fresh voice id in
 * that channel's slot. The other calls turn an id back into a channel through ChannelOf, so an id
 * whose slot has been reused does nothing. Chunks stay cached until the destructor.
 */
#include "engine/audio/MixerAudio.hpp"

#include "engine/Log.hpp"
#include "engine/audio/Audio.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

constexpr int kFrequency = 44100;  // Hz
constexpr int kChunkSize = 1024;   // frames per mix
constexpr int kVoices = 32;
constexpr float kMinPitch = 0.1f, kMaxPitch = 4.0f;

// Maps 0..1 to the mixer's whole-number scale: 0.5 becomes 64 of 128.
int MixVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

void MixerAudio::ChunkDeleter::operator()(Mix_Chunk* chunk) const noexcept { Mix_FreeChunk(chunk); }

std::unique_ptr<MixerAudio> MixerAudio::Open(std::filesystem::path soundFolder) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warn("audio: {}", SDL_GetError());
        return nullptr;
    }
    if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, 2, kChunkSize) != 0) {
        Log::Warn("audio: {}", Mix_GetError());
        // No object exists yet whose destructor would undo the SDL_InitSubSystem above.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    // The mixer may settle on another channel count than the one asked for, so the real layout is
    // read back. ChunkFor treats samples as int16_t; for another format the constructor gets 0
    // channels, which turns resampling off.
    Mix_QuerySpec(&frequency, &format, &channels);
    if (format != AUDIO_S16SYS) Log::Warn("audio: device format differs; pitch changes are off");
    Mix_AllocateChannels(kVoices);
    return std::unique_ptr<MixerAudio>(new MixerAudio(std::move(soundFolder), format == AUDIO_S16SYS ? channels : 0));
}

MixerAudio::MixerAudio(std::filesystem::path soundFolder, int deviceChannels)
    : m_folder(std::move(soundFolder)), m_deviceChannels(deviceChannels), m_channelVoice(kVoices, 0) {}

MixerAudio::~MixerAudio() {
    // The order matters: channels stop before the chunks they read are freed, and chunks are freed
    // while the mixer is still open.
    Mix_HaltChannel(-1);
    m_pitched.clear();
    m_clips.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudio::ChunkFor(std::string_view clip, float pitch) {
    auto base = m_clips.find(clip);
    if (base == m_clips.end()) {
        // Checked only on a cache miss, since a name enters the cache only after passing.
        if (!Audio::PlainClipName(clip)) {
            Log::Error("audio: bad clip name '{}'", clip);
            return nullptr;
        }
        const std::string file = (m_folder / (std::string(clip) + ".wav")).string();
        Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
        if (!chunk) {
            Log::Error("audio: no clip '{}': {}", clip, Mix_GetError());
            return nullptr;
        }
        base = m_clips.emplace(std::string(clip), Clip{std::unique_ptr<Mix_Chunk, ChunkDeleter>(chunk), {}}).first;
    }
    // Rounding lets near-equal pitches share one copy: 1.257 gives 126. A pitch of 9 is clamped to
    // 4 and gives 400.
    const int hundredths = static_cast<int>(std::lround(std::clamp(pitch, kMinPitch, kMaxPitch) * 100));
    if (hundredths == 100 || m_deviceChannels <= 0) return base->second.Chunk.get();
    auto key = std::make_pair(std::string(clip), hundredths);
    if (auto it = m_pitched.find(key); it != m_pitched.end()) return it->second.Chunk.get();

    // Linear resampling of the device-format copy: a higher pitch plays faster and shorter.
    const Mix_Chunk& source = *base->second.Chunk;
    const size_t frameBytes = sizeof(int16_t) * static_cast<size_t>(m_deviceChannels);
    const size_t frames = source.alen / frameBytes;
    const double step = hundredths / 100.0;
    // Sized so that the last output frame reads no further than the last input frame: 101 frames
    // at pitch 2 give 100 / 2 + 1 = 51, and output frame 50 reads input frame 100.
    const size_t outFrames = frames > 1 ? static_cast<size_t>(static_cast<double>(frames - 1) / step) + 1 : frames;
    Clip pitched;
    pitched.Samples.resize(outFrames * frameBytes);
    std::vector<int16_t> in(frames * static_cast<size_t>(m_deviceChannels));
    std::memcpy(in.data(), source.abuf, in.size() * sizeof(int16_t));
    std::vector<int16_t> out(outFrames * static_cast<size_t>(m_deviceChannels));
    for (size_t f = 0; f < outFrames; ++f) {
        const double at = static_cast<double>(f) * step;
        // At pitch 1.5, output frame 3 reads position 4.5, halfway between input frames 4 and 5.
        // The limits keep both neighbours inside the clip at its end.
        const size_t i = std::min(static_cast<size_t>(at), frames - 1);
        const size_t j = std::min(i + 1, frames - 1);
        const double t = at - static_cast<double>(i);
        for (int c = 0; c < m_deviceChannels; ++c) {
            const double a = in[i * m_deviceChannels + c], b = in[j * m_deviceChannels + c];
            out[f * m_deviceChannels + c] = static_cast<int16_t>(std::lround(a + (b - a) * t));
        }
    }
    std::memcpy(pitched.Samples.data(), out.data(), pitched.Samples.size());
    // The mixer keeps a pointer to these bytes and does not copy them, so Samples must live,
    // unresized, as long as the chunk. Moving the Clip into the map keeps the buffer where it is.
    pitched.Chunk.reset(Mix_QuickLoad_RAW(pitched.Samples.data(), static_cast<Uint32>(pitched.Samples.size())));
    // Without a resampled chunk the clip is heard at its normal pitch.
    if (!pitched.Chunk) return base->second.Chunk.get();
    return m_pitched.emplace(std::move(key), std::move(pitched)).first->second.Chunk.get();
}

VoiceId MixerAudio::Start(std::string_view clip, float volume, float pitch, bool loop) {
    Mix_Chunk* chunk = ChunkFor(clip, pitch);
    if (!chunk) return 0;
    for (int channel = 0; channel < kVoices; ++channel) {
        // A paused channel still counts as playing, so sounds held by Pause keep their channels.
        if (Mix_Playing(channel)) continue;
        Mix_Volume(channel, MixVolume(volume));
        if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
            Log::Error("audio: {}", Mix_GetError());
            return 0;
        }
        if (m_paused) Mix_Pause(channel);  // heard once the game is back
        const VoiceId id = m_next++;
        // Replaces the id of the voice that ended here, so whoever still holds that id cannot stop
        // or change the new sound.
        m_channelVoice[static_cast<size_t>(channel)] = id;
        return id;
    }
    Log::Debug("audio: every voice busy; '{}' skipped", clip);
    return 0;
}

int MixerAudio::ChannelOf(VoiceId voice) const {
    // Unused and stopped slots hold 0; without this test the search would return the first of
    // them.
    if (voice == 0) return -1;
    auto it = std::find(m_channelVoice.begin(), m_channelVoice.end(), voice);
    return it == m_channelVoice.end() ? -1 : static_cast<int>(it - m_channelVoice.begin());
}

void MixerAudio::Stop(VoiceId voice) {
    if (const int channel = ChannelOf(voice); channel >= 0) {
        Mix_HaltChannel(channel);
        m_channelVoice[static_cast<size_t>(channel)] = 0;
    }
}

void MixerAudio::SetVolume(VoiceId voice, float volume) {
    if (const int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, MixVolume(volume));
}

bool MixerAudio::Playing(VoiceId voice) const {
    const int channel = ChannelOf(voice);
    // The slot keeps its id after a sound ends by itself, so finding the channel is not enough.
    return channel >= 0 && Mix_Playing(channel);
}

void MixerAudio::Pause(bool paused) {
    // Remembered for Start too: the call below reaches only channels already playing.
    m_paused = paused;
    if (paused) Mix_Pause(-1);
    else Mix_Resume(-1);
}

}  // namespace engine
