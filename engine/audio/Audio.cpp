/*
 * Owns the process's one sound back end and replaces it on request. The changes go through
 * SetBackend, which keeps the owning pointer and the typed pointer to the silent one in step;
 * asking for a back end before one is set installs a silent one.
 */
#include "engine/audio/Audio.hpp"

#include "engine/Log.hpp"
#include "engine/audio/MixerAudio.hpp"
#include "engine/audio/SilentAudio.hpp"

namespace engine {

namespace {

std::unique_ptr<AudioBackend>& Current() {
    static std::unique_ptr<AudioBackend> backend;
    return backend;
}

SilentAudio* s_silent = nullptr;

}  // namespace

std::filesystem::path Audio::SoundFolder() { return std::filesystem::path(VELMIRE_ASSET_DIR) / "sounds"; }

bool Audio::PlainClipName(std::string_view name) {
    // A leading dot is refused as well as a slash of either kind, so ".." fails while "door.open"
    // passes.
    return !name.empty() && name.front() != '.' && name.find_first_of("/\\") == std::string_view::npos;
}

AudioBackend& Audio::Backend() {
    if (!Current()) UseSilent();
    return *Current();
}

void Audio::SetBackend(std::unique_ptr<AudioBackend> backend) {
    // Must run before the move below empties the argument; a back end of another kind leaves
    // nullptr here. The old back end dies on replacement, so references to it end too.
    s_silent = dynamic_cast<SilentAudio*>(backend.get());
    Current() = std::move(backend);
}

SilentAudio& Audio::UseSilent() {
    auto silent = std::make_unique<SilentAudio>(SoundFolder());
    SilentAudio& result = *silent;
    SetBackend(std::move(silent));
    return result;
}

SilentAudio* Audio::Silent() {
    if (!Current()) UseSilent();
    return s_silent;
}

bool Audio::OpenDevice() {
    std::unique_ptr<MixerAudio> mixer = MixerAudio::Open(SoundFolder());
    if (!mixer) {
        Log::Warn("audio: no sound device; the game stays silent");
        return false;
    }
    SetBackend(std::move(mixer));
    return true;
}

}  // namespace engine
