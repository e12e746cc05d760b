#pragma once
// Slider: a value between a minimum and a maximum, shown by a fill (its anchors span the filled
// part) and a handle. Dragging it, or pressing on it, sets the value and runs the handlers; a value
// set from code (SetValue, SetMinValue, SetMaxValue) runs none, so a panel that redraws its
// sliders does not call itself back. Scene settings: "minValue", "maxValue", "value",
// "wholeNumbers", "fillRect", "handleRect", "reverse" (fills from the right), "onValueChanged",
// "interactable", "targetGraphic".
#include "engine/ActionRef.hpp"
#include "engine/Ref.hpp"
#include "engine/ui/Selectable.hpp"

#include <functional>

namespace engine {

class Slider : public Selectable {
public:
    std::function<void(float)> OnValueChanged;

    [[nodiscard]] float Value() const { return m_value; }
    [[nodiscard]] float MinValue() const { return m_minValue; }
    [[nodiscard]] float MaxValue() const { return m_maxValue; }
    [[nodiscard]] float NormalizedValue() const;
    void SetValue(float value);
    void SetMinValue(float value);
    void SetMaxValue(float value);

    [[nodiscard]] bool TakesDrag() const override { return Interactable(); }
    void OnPointerDown(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void Serialize(Fields& f) override;

protected:
    void OnEnable() override;

private:
    [[nodiscard]] float Clamped(float value) const;
    void SetFromPointer(Vec2 canvasPoint);
    void ShowValue();

    float m_minValue = 0;
    float m_maxValue = 1;
    float m_value = 0;
    bool m_wholeNumbers = false;
    bool m_reverse = false;
    Ref<GameObject> m_fillRect;
    Ref<GameObject> m_handleRect;
    ActionRef m_onValueChanged;
};

}  // namespace engine
