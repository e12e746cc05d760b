#pragma once
// Toggle: an on/off switch. A press by the player flips it, shows its mark while on and runs its
// handlers; SetIsOn from code only changes the state and the mark, so a redraw that sets it calls
// nothing back. Scene settings: "isOn", "graphic" (the mark object), "onValueChanged" (an action
// run after each flip by the player), "interactable", "targetGraphic".
#include "engine/ActionRef.hpp"
#include "engine/Ref.hpp"
#include "engine/ui/Selectable.hpp"

#include <functional>

namespace engine {

class Toggle : public Selectable {
public:
    std::function<void(bool)> OnValueChanged;

    [[nodiscard]] bool IsOn() const { return m_isOn; }
    void SetIsOn(bool on);

    void OnPointerClick(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;
    void Serialize(Fields& f) override;

protected:
    void OnEnable() override;

private:
    void ShowMark();

    bool m_isOn = false;
    bool m_armed = false;  // the press was taken
    Ref<GameObject> m_graphic;
    ActionRef m_onValueChanged;
};

}  // namespace engine
