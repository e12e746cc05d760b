/*
 * Turns pointer events into press, release and click actions on top of the pressed state in
 * Selectable. A pointer click counts only after a down and an up: OnPointerUp() notes whether a
 * press was in force, and OnPointerClick() uses that note up. Click() can also be called directly,
 * so it checks CanUse() itself.
 */
#include "engine/ui/Button.hpp"

#include "engine/ComponentRegistry.hpp"
#include "engine/Engine.hpp"
#include "engine/Fields.hpp"

namespace engine {

VELMIRE_COMPONENT(Button)

double Button::HeldSeconds() const {
    return IsPressed() ? Engine::Current().Now() - m_pressedAt : 0.0;
}

void Button::Click() {
    if (!CanUse()) return;
    ++m_clicks;
    // The count is already raised when the actions run: OnClick first, then the scene's action,
    // then the extra ones in order.
    if (OnClick) OnClick();
    if (!m_onClick.Empty()) m_onClick.Invoke();
    for (const ActionRef& action : m_onClickExtra) action.Invoke();
}

void Button::OnPointerDown(const PointerEvent& e) {
    if (!CanUse()) return;
    Selectable::OnPointerDown(e);
    m_pressedAt = Engine::Current().Now();
    if (OnPress) OnPress();
}

void Button::OnPointerUp(const PointerEvent& e) {
    // Read before the base class handles the release, so it tells the state as the pointer went
    // up.
    m_releasedFromPress = IsPressed();
    if (!m_releasedFromPress) return;
    Selectable::OnPointerUp(e);
    if (OnRelease) OnRelease();
}

void Button::OnPointerClick(const PointerEvent&) {
    if (!m_releasedFromPress) return;  // the press was refused or cancelled
    m_releasedFromPress = false;
    Click();
}

void Button::OnPressCancelled() {
    m_releasedFromPress = false;
    if (OnRelease) OnRelease();
}

void Button::Serialize(Fields& f) {
    Selectable::Serialize(f);
    f("onClick", m_onClick);
    f("onClickExtra", m_onClickExtra);
}

}  // namespace engine
