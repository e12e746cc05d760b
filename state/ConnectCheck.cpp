/*
 * Shows the window DataSave asks for when it refuses this device; a scene without one gets only a
 * warning, and the quit still follows.
 */
#include "state/ConnectCheck.hpp"

#include "engine/ComponentRegistry.hpp"
#include "engine/Fields.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"

void ConnectCheck::ConnectError() {
    if (auto* window = ConnectWindow.Get())
        window->SetActive(true);
    else
        engine::Log::Warn("ConnectCheck: no duplicate-login window in the scene");
}

void ConnectCheck::Serialize(engine::Fields& fields) {
    fields("ConnectWindow", ConnectWindow);
}

VELMIRE_COMPONENT(ConnectCheck)
