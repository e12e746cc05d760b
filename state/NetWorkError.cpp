/*
 * Ends the application on argument 0 and offers that method to the action table under the name
 * "GameQuit".
 */
#include "state/NetWorkError.hpp"

#include "engine/Application.hpp"
#include "engine/ComponentRegistry.hpp"

void NetWorkError::GameQuit(int what) {
    if (what == 0) engine::Application::Quit();
}

void NetWorkError::BindActions(engine::ActionTable<NetWorkError>& actions) {
    actions.Bind("GameQuit", &NetWorkError::GameQuit);
}

VELMIRE_COMPONENT(NetWorkError)
