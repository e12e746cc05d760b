#pragma once
// Button: runs its actions when the player presses it and lets go over it. Scene settings:
// "onClick" ("Class.Method" or {"action", "arg", "target"}), "onClickExtra" (more actions, in
// order), "interactable", "targetGraphic", "pressedTint", "disabledTint".
// Holding: IsHeld() and HeldSeconds() (game time) serve hold-to-repeat buttons; OnPress and
// OnRelease report the edges. A held button hidden with its panel is released, without a click.
#include "engine/ActionRef.hpp"
#include "engine/ui/Selectable.hpp"

#include <functional>
#include <vector>

namespace engine {

class Button : public Selectable {
public:
    std::function<void()> OnClick;
    std::function<void()> OnPress;
    std::function<void()> OnRelease;  // every end of a press, clicked or not

    [[nodiscard]] bool IsHeld() const { return IsPressed(); }
    [[nodiscard]] double HeldSeconds() const;
    [[nodiscard]] int Clicks() const { return m_clicks; }
    // Runs the click as if the player had pressed the button (when it is interactable).
    void Click();

    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;
    void OnPointerClick(const PointerEvent& e) override;

    void Serialize(Fields& f) override;

protected:
    void OnPressCancelled() override;

private:
    ActionRef m_onClick;
    std::vector<ActionRef> m_onClickExtra;
    double m_pressedAt = 0;
    int m_clicks = 0;
    bool m_releasedFromPress = false;
};

}  // namespace engine
