/*
 * Tracks whether a widget is held and tints its graphic to match. A press starts only while the
 * widget is usable, and ends by release, by switching it off, or by disabling or destroying it.
 * All but the release call OnPressCancelled, after m_pressed is cleared, so it runs at most once
 * per press.
 */
#include "engine/ui/Selectable.hpp"

#include "engine/Fields.hpp"
#include "engine/GameObject.hpp"
#include "engine/ui/Graphic.hpp"

namespace engine {

void Selectable::SetInteractable(bool interactable) {
    if (m_interactable == interactable) return;
    m_interactable = interactable;
    if (!interactable && m_pressed) {
        m_pressed = false;
        OnPressCancelled();
    }
    RefreshTint();
}

void Selectable::OnPointerDown(const PointerEvent&) {
    if (!CanUse()) return;
    m_pressed = true;
    RefreshTint();
}

void Selectable::OnPointerUp(const PointerEvent&) {
    // A release that follows a refused or already cancelled press has nothing to undo.
    if (!m_pressed) return;
    m_pressed = false;
    RefreshTint();
}

void Selectable::OnEnable() {
    RefreshTint();
}

void Selectable::OnDisable() {
    // A widget hidden mid-press lets go at once.
    if (m_pressed) {
        m_pressed = false;
        OnPressCancelled();
    }
    RefreshTint();
}

// Unlike OnDisable, this leaves the graphic's tint alone.
void Selectable::OnDestroy() {
    // A widget that goes with its scene while held lets go as well.
    if (m_pressed) {
        m_pressed = false;
        OnPressCancelled();
    }
}

// The disabled tint goes before the pressed one, and white restores the plain colour.
void Selectable::RefreshTint() {
    Graphic* graphic = m_targetGraphic.Get();
    if (graphic == nullptr) graphic = GetGameObject().GetComponent<Graphic>();
    if (graphic == nullptr) return;
    if (!m_interactable)
        graphic->SetStateTint(m_disabledTint);
    else if (m_pressed)
        graphic->SetStateTint(m_pressedTint);
    else
        graphic->SetStateTint(Color{1, 1, 1, 1});
}

void Selectable::Serialize(Fields& f) {
    f("interactable", m_interactable);
    f("targetGraphic", m_targetGraphic);
    f("pressedTint", m_pressedTint);
    f("disabledTint", m_disabledTint);
    f("pressScale", m_pressScale);
}

}  // namespace engine
