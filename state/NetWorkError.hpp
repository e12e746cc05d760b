#pragma once
// NetWorkError: the maintenance scene's quit button.
#include "engine/Component.hpp"

namespace engine {
template <class T>
class ActionTable;
}

class NetWorkError : public engine::Component {
public:
    // 0 quits the app; other values do nothing.
    void GameQuit(int what);

    static void BindActions(engine::ActionTable<NetWorkError>& actions);
};
