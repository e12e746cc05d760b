#pragma once
// ActionRef: a button action as a scene names it: "Class.Method", an optional int argument and an
// optional target object (else the class's scene instance). In a scene:
//   "onClick": "MenuManager.MainMenuOpen"   or   {"action": "MenuManager.MainMenuOpen", "arg": 2}
#include "engine/GameObject.hpp"
#include "engine/Ref.hpp"

#include <string>

namespace engine {

class Fields;

struct ActionRef {
    std::string Action;
    int Argument = 0;
    Ref<GameObject> Target;

    [[nodiscard]] bool Empty() const { return Action.empty(); }
    bool Invoke() const;  // false (logged) when the action or its receiver is missing
    void Serialize(Fields& fields);
};

}  // namespace engine
