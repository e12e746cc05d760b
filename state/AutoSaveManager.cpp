/*
 * Asks for a save every 15 s, the first one 15 s after start, and whenever the button is pressed.
 * OnAwake installs AutoSaveSystem before that timer exists, so these saves only mark the state and
 * the frame loop writes it.
 */
#include "state/AutoSaveManager.hpp"

#include "engine/Engine.hpp"
#include "state/AutoSaveFunction.hpp"
#include "state/AutoSaveSystem.hpp"

void AutoSaveManager::SaveSaveButton() {
    AutoSaveFunction::save();
}

void AutoSaveManager::DeleteButton() {}

void AutoSaveManager::OnAwake() {
    AutoSaveSystem::Install(engine::Engine::Current());
}

void AutoSaveManager::OnStart() {
    InvokeRepeating(&AutoSaveManager::PeriodicSave, kSavePeriod, kSavePeriod);
}

void AutoSaveManager::PeriodicSave() {
    AutoSaveFunction::save();
}

void AutoSaveManager::BindActions(engine::ActionTable<AutoSaveManager>& actions) {
    actions.Bind("SaveSaveButton", &AutoSaveManager::SaveSaveButton);
    actions.Bind("DeleteButton", &AutoSaveManager::DeleteButton);
}

VELMIRE_COMPONENT(AutoSaveManager)
