/*
 * Simulates playback on a clock of its own that moves only in Advance. Start reads a clip's length
 * from its WAV header once per name, works out when the voice will end and adds a play record.
 * Voices are dropped when stopped or run out, while the records stay until cleared, so the history
 * outlasts the sounds.
 */
#include "engine/audio/SilentAudio.hpp"

#include "engine/Log.hpp"
#include "engine/audio/Audio.hpp"

#include <cstring>
#include <fstream>

namespace engine {

namespace {

uint32_t ReadLittle(const unsigned char* p, int bytes) {
    uint32_t value = 0;
    // Goes from the last byte down, so the first ends up lowest: 44 AC 00 00 (hex) gives 44100.
    for (int i = bytes - 1; i >= 0; --i) value = (value << 8) | p[i];
    return value;
}

}  // namespace

SilentAudio::SilentAudio(std::filesystem::path soundFolder) : m_folder(std::move(soundFolder)) {}

std::optional<double> SilentAudio::WavSeconds(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char header[12];
    if (!in.read(reinterpret_cast<char*>(header), 12) || std::memcmp(header, "RIFF", 4) != 0 ||
        std::memcmp(header + 8, "WAVE", 4) != 0)
        return std::nullopt;
    uint32_t byteRate = 0;
    // Walks the chunks by their 8-byte headers, skipping unknown ones, until the data chunk gives
    // the sound's size. Running out of file first gives no length.
    for (unsigned char chunk[8]; in.read(reinterpret_cast<char*>(chunk), 8);) {
        const uint32_t size = ReadLittle(chunk + 4, 4);
        if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16) {
            unsigned char format[16];
            if (!in.read(reinterpret_cast<char*>(format), 16)) return std::nullopt;
            byteRate = ReadLittle(format + 8, 4);
            // Skips the rest of a longer format chunk and the pad byte that follows an odd size:
            // 18 leaves 2 bytes to pass.
            in.seekg(size - 16 + (size & 1), std::ios::cur);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // The format chunk has to come first, and a zero rate cannot be divided by.
            if (byteRate == 0) return std::nullopt;
            // 88200 bytes at 176400 bytes per second last 0.5 s.
            return static_cast<double>(size) / byteRate;
        } else {
            in.seekg(size + (size & 1), std::ios::cur);
        }
    }
    return std::nullopt;
}

VoiceId SilentAudio::Start(std::string_view clip, float volume, float pitch, bool loop) {
    auto length = m_lengths.find(clip);
    if (length == m_lengths.end()) {
        if (!Audio::PlainClipName(clip)) {
            Log::Error("audio: bad clip name '{}'", clip);
            return 0;
        }
        const std::optional<double> seconds = WavSeconds(m_folder / (std::string(clip) + ".wav"));
        if (!seconds) {
            Log::Error("audio: no clip '{}'", clip);
            return 0;
        }
        length = m_lengths.emplace(std::string(clip), *seconds).first;
    }
    const VoiceId id = m_next++;
    // A 3 s clip at pitch 2 ends after 1.5 s. A pitch of zero or less keeps the plain length.
    const double heard = pitch > 0 ? length->second / pitch : length->second;
    m_voices[id] = Voice{std::string(clip), m_clock + heard, loop, volume};
    m_played.push_back({std::string(clip), volume, pitch, loop, m_clock, id});
    return id;
}

void SilentAudio::Stop(VoiceId voice) { m_voices.erase(voice); }

void SilentAudio::SetVolume(VoiceId voice, float volume) {
    // Changes the live voice only; its play record keeps the volume it started with.
    if (auto it = m_voices.find(voice); it != m_voices.end()) it->second.Volume = volume;
}

bool SilentAudio::Playing(VoiceId voice) const {
    auto it = m_voices.find(voice);
    return it != m_voices.end() && (it->second.Loop || it->second.Ends > m_clock);
}

void SilentAudio::Advance(double seconds) {
    // The clock stands still during a pause, so voices keep the time they had left.
    if (m_paused) return;
    m_clock += seconds;
    std::erase_if(m_voices, [&](const auto& entry) { return !entry.second.Loop && entry.second.Ends <= m_clock; });
}

int SilentAudio::CountOf(std::string_view clip) const {
    int count = 0;
    for (const PlayRecord& record : m_played) count += record.Clip == clip;
    return count;
}

std::vector<std::string> SilentAudio::Sounding() const {
    std::vector<std::string> clips;
    for (const auto& [id, voice] : m_voices) {
        // A zero-length clip stays in the map until the next Advance but does not count as
        // sounding.
        if (Playing(id)) clips.push_back(voice.Clip);
    }
    return clips;
}

float SilentAudio::VolumeOf(VoiceId voice) const {
    auto it = m_voices.find(voice);
    return it == m_voices.end() ? 0.0f : it->second.Volume;
}

}  // namespace engine
