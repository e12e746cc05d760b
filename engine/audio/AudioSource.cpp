/*
 * Turns a component's clip settings into voices on the current back end, holding the id of one
 * main voice and a list of one-shot voices. Starting the main clip ends its predecessor, while
 * one-shots pile up and are remembered so that a later volume change can reach them. Enabling may
 * start the clip; disabling stops it.
 */
#include "engine/audio/AudioSource.hpp"

#include "engine/ComponentRegistry.hpp"
#include "engine/Fields.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/audio/Audio.hpp"
#include "engine/audio/AudioSystem.hpp"

#include <algorithm>

namespace engine {

namespace {

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

}  // namespace

void AudioSource::Play() {
    if (!IsActiveAndEnabled()) {
        Log::Warn("AudioSource on '{}': Play while disabled does nothing", GetGameObject().Name());
        return;
    }
    AudioBackend& backend = Audio::Backend();
    // Makes Play a restart. Before the first Play the id is 0, which matches no voice.
    backend.Stop(m_voice);
    m_voice = m_clip.empty() ? 0 : backend.Start(m_clip, Clamp01(m_volume), m_pitch, m_loop);
}

void AudioSource::Stop() {
    Audio::Backend().Stop(m_voice);
    m_voice = 0;
}

void AudioSource::PlayOneShot(std::string_view clip, float volumeScale) {
    if (!IsActiveAndEnabled()) return;
    AudioBackend& backend = Audio::Backend();
    // Finished shots leave the list only here, when another one is asked for.
    std::erase_if(m_oneShots, [&](const auto& shot) { return !backend.Playing(shot.first); });
    // The scale is kept beside the id because SetVolume needs it again: volume 0.5 with scale 0.8
    // sounds at 0.4, and at 0.8 after SetVolume(1).
    if (const VoiceId voice = backend.Start(clip, Clamp01(m_volume * volumeScale), m_pitch, false))
        m_oneShots.emplace_back(voice, volumeScale);
}

bool AudioSource::IsPlaying() const { return m_voice != 0 && Audio::Backend().Playing(m_voice); }

void AudioSource::SetVolume(float volume) {
    if (volume == m_volume) return;
    m_volume = volume;
    AudioBackend& backend = Audio::Backend();
    if (m_voice != 0) backend.SetVolume(m_voice, Clamp01(volume));
    for (const auto& [voice, scale] : m_oneShots) backend.SetVolume(voice, Clamp01(volume * scale));
}

void AudioSource::Serialize(Fields& f) {
    f("clip", m_clip);
    f("loop", m_loop);
    f("volume", m_volume);
    f("pitch", m_pitch);
    f("playOnAwake", m_playOnAwake);
}

// Called for its side effect: it adds the system that advances and pauses the back end.
void AudioSource::OnAwake() { AudioSystem::Get(); }

void AudioSource::OnEnable() {
    if (m_playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

VELMIRE_COMPONENT(AudioSource)

}  // namespace engine
