#pragma once
// AutoSaveManager: the main scene's periodic local save, every 15 s while it lives, and the save
// button. It makes sure the frame loop's save writer is running.
#include "engine/Component.hpp"
#include "engine/ComponentRegistry.hpp"

class AutoSaveManager : public engine::Component {
public:
    static constexpr double kSavePeriod = 15.0;  // s

    void SaveSaveButton();
    void DeleteButton();

    static void BindActions(engine::ActionTable<AutoSaveManager>& actions);

private:
    void OnAwake() override;
    void OnStart() override;
    void PeriodicSave();
};
