#include "engine/ui/Toggle.hpp"

#include "engine/ComponentRegistry.hpp"
#include "engine/Fields.hpp"
#include "engine/GameObject.hpp"

namespace engine {

VELMIRE_COMPONENT(Toggle)

void Toggle::SetIsOn(bool on) {
    if (m_isOn == on) return;
    m_isOn = on;
    ShowMark();
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowMark();
}

void Toggle::OnPointerUp(const PointerEvent& e) {
    m_armed = IsPressed();
    Selectable::OnPointerUp(e);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (!m_armed || !CanUse()) return;
    m_armed = false;
    m_isOn = !m_isOn;
    ShowMark();
    if (OnValueChanged) OnValueChanged(m_isOn);
    if (!m_onValueChanged.Empty()) m_onValueChanged.Invoke();
}

void Toggle::ShowMark() {
    if (GameObject* mark = m_graphic.Get()) mark->SetActive(m_isOn);
}

void Toggle::Serialize(Fields& f) {
    Selectable::Serialize(f);
    f("isOn", m_isOn);
    f("graphic", m_graphic);
    f("onValueChanged", m_onValueChanged);
}

}  // namespace engine
