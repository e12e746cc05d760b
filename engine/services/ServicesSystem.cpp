/*
 * Connects the engine's frame hooks to services that keep their own shared state, so the system
 * itself holds only the previous clock reading. Callbacks posted during AfterUpdate() wait for the
 * next BeforeFrame().
 */
#include "engine/services/ServicesSystem.hpp"

#include "engine/Engine.hpp"
#include "engine/Time.hpp"
#include "engine/services/AdvertPanel.hpp"
#include "engine/services/HttpClient.hpp"
#include "engine/services/Preferences.hpp"
#include "engine/services/PushMessaging.hpp"
#include "engine/services/RewardedAdvert.hpp"
#include "engine/services/ServiceQueue.hpp"

#include <memory>

namespace engine {

ServicesSystem& ServicesSystem::Install(Engine& engine) {
    return static_cast<ServicesSystem&>(engine.AddSystem(std::make_unique<ServicesSystem>()));
}

void ServicesSystem::BeforeFrame() { ServiceQueue::Main().RunDue(); }

void ServicesSystem::AfterUpdate() {
    HttpClient::Main().Poll();
    AdvertPanel::HandleInput();
    const double now = Time::Realtime();
    // The initial -1 means there is no earlier reading, so the first frame only records the time.
    // After that, readings of 12.50 and 12.52 tick the advert by 0.02 s.
    if (m_lastRealtime >= 0) Adverts::Tick(now - m_lastRealtime);
    m_lastRealtime = now;
}

void ServicesSystem::Render() { AdvertPanel::Draw(); }

void ServicesSystem::EndOfFrame() { Preferences::SaveMainIfUsed(); }

void ServicesSystem::OnPause(bool paused) {
    if (paused) Preferences::SaveMainIfUsed();
}

void ServicesSystem::OnQuit() {
    Preferences::SaveMainIfUsed();
    PushMessaging::Main().Stop();
    HttpClient::Main().Shutdown();
}

}  // namespace engine
