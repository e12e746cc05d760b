#pragma once
// AudioSystem: keeps the sound back end in step with the frame (the silent one counts time by it)
// and pauses all sound while the application is paused.
#include "engine/System.hpp"

namespace engine {

class AudioSystem : public System {
public:
    // The system of the running engine, added on first use (the app adds it at start).
    static AudioSystem& Get();

    void EndOfFrame() override;
    void OnPause(bool paused) override;
};

}  // namespace engine
