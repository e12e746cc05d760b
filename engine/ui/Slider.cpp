#include "engine/ui/Slider.hpp"

#include "engine/ComponentRegistry.hpp"
#include "engine/Fields.hpp"
#include "engine/GameObject.hpp"
#include "engine/ui/UiRect.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

VELMIRE_COMPONENT(Slider)

float Slider::Clamped(float value) const {
    const float low = std::min(m_minValue, m_maxValue), high = std::max(m_minValue, m_maxValue);
    if (!std::isfinite(value)) value = low;
    value = std::clamp(value, low, high);
    return m_wholeNumbers ? std::round(value) : value;
}

float Slider::NormalizedValue() const {
    const float span = m_maxValue - m_minValue;
    return span == 0.0f ? 0.0f : std::clamp((m_value - m_minValue) / span, 0.0f, 1.0f);
}

void Slider::SetValue(float value) {
    m_value = Clamped(value);
    ShowValue();
}

void Slider::SetMinValue(float value) {
    m_minValue = value;
    SetValue(m_value);
}

void Slider::SetMaxValue(float value) {
    m_maxValue = value;
    SetValue(m_value);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    m_value = Clamped(m_value);
    ShowValue();
}

void Slider::OnPointerDown(const PointerEvent& e) {
    Selectable::OnPointerDown(e);
    if (CanUse()) SetFromPointer(e.Position);
}

void Slider::OnDrag(const PointerEvent& e) {
    if (CanUse() && IsPressed()) SetFromPointer(e.Position);
}

void Slider::SetFromPointer(Vec2 p) {
    const Rect box = UiRect::RectOf(GetGameObject());
    if (box.w <= 0.0f) return;
    float t = std::clamp((p.x - box.x) / box.w, 0.0f, 1.0f);
    if (m_reverse) t = 1.0f - t;
    const float value = Clamped(m_minValue + (m_maxValue - m_minValue) * t);
    if (value == m_value) return;
    m_value = value;
    ShowValue();
    if (OnValueChanged) OnValueChanged(m_value);
    if (!m_onValueChanged.Empty()) m_onValueChanged.Invoke();
}

void Slider::ShowValue() {
    const float t = NormalizedValue();
    if (GameObject* fill = m_fillRect.Get())
        if (auto* rect = fill->GetComponent<UiRect>())
            rect->SetAnchors(m_reverse ? Vec2{1 - t, rect->AnchorMin().y} : Vec2{0, rect->AnchorMin().y},
                             m_reverse ? Vec2{1, rect->AnchorMax().y} : Vec2{t, rect->AnchorMax().y});
    if (GameObject* handle = m_handleRect.Get())
        if (auto* rect = handle->GetComponent<UiRect>()) {
            const float x = m_reverse ? 1 - t : t;
            rect->SetAnchors({x, rect->AnchorMin().y}, {x, rect->AnchorMax().y});
        }
}

void Slider::Serialize(Fields& f) {
    Selectable::Serialize(f);
    f("minValue", m_minValue);
    f("maxValue", m_maxValue);
    f("value", m_value);
    f("wholeNumbers", m_wholeNumbers);
    f("reverse", m_reverse);
    f("fillRect", m_fillRect);
    f("handleRect", m_handleRect);
    f("onValueChanged", m_onValueChanged);
}

}  // namespace engine
