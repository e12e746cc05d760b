#pragma once
// ConnectCheck: the scene's duplicate-login window, shown when the account is in use on another
// device (the app then quits, see DataSave).
#include "engine/Component.hpp"
#include "engine/Ref.hpp"
#include "engine/Singleton.hpp"

namespace engine {
class GameObject;
}

class ConnectCheck : public engine::Component, public engine::Singleton<ConnectCheck> {
public:
    engine::Ref<engine::GameObject> ConnectWindow;

    void ConnectError();

    void Serialize(engine::Fields& fields) override;
};
