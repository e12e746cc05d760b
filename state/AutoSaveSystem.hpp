#pragma once
// AutoSaveSystem: the save writer in the frame loop. While it lives, `save` only marks the state
// dirty and this system writes the file once at the end of a frame that saved, and at pause and quit.
#include "engine/System.hpp"

namespace engine {
class Engine;
}

class AutoSaveSystem : public engine::System {
public:
    AutoSaveSystem();
    ~AutoSaveSystem() override;
    AutoSaveSystem(const AutoSaveSystem&) = delete;
    AutoSaveSystem& operator=(const AutoSaveSystem&) = delete;

    // Adds the system to the engine unless it is there already.
    static AutoSaveSystem& Install(engine::Engine& engine);

    void EndOfFrame() override;
    void OnPause(bool paused) override;
    void OnQuit() override;
};
