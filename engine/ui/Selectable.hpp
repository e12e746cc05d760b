#pragma once
// Selectable: the base of widgets the player presses (Button, Toggle, Slider, InputField): the
// interactable switch and the colour tint of its target graphic (normal, pressed, disabled).
// A widget that is not interactable still catches the pointer, and does nothing with it. While
// pressed it is drawn a little smaller, so a press can be felt.
#include "engine/Component.hpp"
#include "engine/Ref.hpp"
#include "engine/ui/PointerTarget.hpp"

namespace engine {

class Graphic;

class Selectable : public Component, public PointerTarget {
public:
    [[nodiscard]] bool Interactable() const { return m_interactable; }
    void SetInteractable(bool interactable);
    [[nodiscard]] bool IsPressed() const { return m_pressed; }
    // The scale the widget is drawn at while pressed (its hit box stays as it is).
    [[nodiscard]] float PressScale() const { return m_pressScale; }

    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;

    void Serialize(Fields& f) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // Called when a press ends without a release by the player (hidden, disabled).
    virtual void OnPressCancelled() {}
    [[nodiscard]] bool CanUse() const { return m_interactable && IsActiveAndEnabled(); }
    void RefreshTint();

private:
    bool m_interactable = true;
    bool m_pressed = false;
    Ref<Graphic> m_targetGraphic;  // default: the graphic on this object
    Color m_pressedTint{0.78f, 0.78f, 0.78f, 1};
    Color m_disabledTint{0.62f, 0.62f, 0.66f, 1};
    float m_pressScale = 0.95f;
};

}  // namespace engine
