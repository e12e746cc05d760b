/*
 * Works out the fit from the screen size and the stored weight on every call, so a change to
 * either needs no refresh.
 */
#include "engine/ui/CanvasScaler.hpp"

#include "engine/Application.hpp"
#include "engine/ComponentRegistry.hpp"
#include "engine/Fields.hpp"

namespace engine {

VELMIRE_COMPONENT(CanvasScaler)

ScreenFit CanvasScaler::Fit() const {
    return ScreenFit::For(Application::ScreenWidth(), Application::ScreenHeight(), m_matchWidthOrHeight);
}

void CanvasScaler::Serialize(Fields& f) {
    f("matchWidthOrHeight", m_matchWidthOrHeight);
}

}  // namespace engine
