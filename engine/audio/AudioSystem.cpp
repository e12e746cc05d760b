/*
 * Passes the end of a frame and a change of pause from the engine to whichever sound back end is
 * current, and adds itself to the engine on first request.
 */
#include "engine/audio/AudioSystem.hpp"

#include "engine/Engine.hpp"
#include "engine/Time.hpp"
#include "engine/audio/Audio.hpp"

#include <memory>

namespace engine {

AudioSystem& AudioSystem::Get() {
    Engine& engine = Engine::Current();
    if (auto* system = engine.GetSystem<AudioSystem>()) return *system;
    return static_cast<AudioSystem&>(engine.AddSystem(std::make_unique<AudioSystem>()));
}

void AudioSystem::EndOfFrame() { Audio::Backend().Advance(Time::DeltaTime()); }

void AudioSystem::OnPause(bool paused) { Audio::Backend().Pause(paused); }

}  // namespace engine
