#pragma once
// ServicesSystem: steps the platform services with the frame: service callbacks owed from earlier
// frames at the start of a frame; the HTTP transfers, the advert panel and its close button after
// the updates; the advert panel's drawing; a changed preference store written at the end of the
// frame, at pause and at quit; the push service stopped at quit.
#include "engine/System.hpp"

namespace engine {

class Engine;

class ServicesSystem : public System {
public:
    // Adds the system to an engine (the game's, or a test's).
    static ServicesSystem& Install(Engine& engine);

    void BeforeFrame() override;
    void AfterUpdate() override;
    void Render() override;
    void EndOfFrame() override;
    void OnPause(bool paused) override;
    void OnQuit() override;

private:
    double m_lastRealtime = -1;
};

}  // namespace engine
