/*
 * Turns the pending mark set by `save` into a file write at the points where the engine calls in.
 * Every write is guarded, so a failing one does not break the frame or the shutdown.
 */
#include "state/AutoSaveSystem.hpp"

#include "engine/Engine.hpp"
#include "engine/Guard.hpp"
#include "state/AutoSaveFunction.hpp"

#include <memory>

AutoSaveSystem::AutoSaveSystem() {
    AutoSaveFunction::SetFrameLoop(true);
}

AutoSaveSystem::~AutoSaveSystem() {
    // The engine is going away: nothing will step another frame, so write what is pending now.
    engine::Guard("save writer", [] { AutoSaveFunction::WritePending(); });
    // Cleared after the last write; from here `save` writes at once again.
    AutoSaveFunction::SetFrameLoop(false);
}

AutoSaveSystem& AutoSaveSystem::Install(engine::Engine& engine) {
    // A second instance would clear the shared flag when destroyed.
    if (auto* existing = engine.GetSystem<AutoSaveSystem>()) return *existing;
    return static_cast<AutoSaveSystem&>(engine.AddSystem(std::make_unique<AutoSaveSystem>()));
}

void AutoSaveSystem::EndOfFrame() {
    engine::Guard("save writer", [] { AutoSaveFunction::WritePending(); });
}

void AutoSaveSystem::OnPause(bool paused) {
    if (paused) engine::Guard("save writer", [] { AutoSaveFunction::WritePending(); });
}

void AutoSaveSystem::OnQuit() {
    engine::Guard("save writer", [] { AutoSaveFunction::WritePending(); });
}
