#pragma once
// Audio: the one door to the sound back end of the process. Silent until the app opens a device,
// so headless runs and tests hear nothing and can read what played.
#include "engine/audio/AudioBackend.hpp"

#include <filesystem>
#include <memory>
#include <string_view>

namespace engine {

class SilentAudio;

class Audio {
public:
    [[nodiscard]] static AudioBackend& Backend();
    static void SetBackend(std::unique_ptr<AudioBackend> backend);
    // Opens the sound device through SDL2_mixer; on failure logs and stays silent.
    static bool OpenDevice();
    // A fresh silent back end (also what a test calls to start clean); returns it.
    static SilentAudio& UseSilent();
    // The back end when it is the silent one, else nullptr.
    [[nodiscard]] static SilentAudio* Silent();

    [[nodiscard]] static std::filesystem::path SoundFolder();
    // Clip names come from scene files: a plain file name, never a path.
    [[nodiscard]] static bool PlainClipName(std::string_view name);
};

}  // namespace engine
