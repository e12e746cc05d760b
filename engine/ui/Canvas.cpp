/*
 * Lists the enabled canvases and converts canvas units to drawing units and pixels. A screen
 * canvas takes its fit from a CanvasScaler on the same object, or from the default fit; a world
 * canvas uses its own size and its object's transform. The canvas stores no fit, so each call asks
 * for the current screen size.
 */
#include "engine/ui/Canvas.hpp"

#include "engine/Application.hpp"
#include "engine/ComponentRegistry.hpp"
#include "engine/EnabledList.hpp"
#include "engine/Fields.hpp"
#include "engine/GameObject.hpp"
#include "engine/render/ScreenFit.hpp"
#include "engine/ui/CanvasScaler.hpp"

#include <algorithm>

namespace engine {

VELMIRE_COMPONENT(Canvas)

namespace {

ScreenFit FitOf(const Canvas& canvas) {
    if (const auto* scaler = canvas.GetGameObject().GetComponent<CanvasScaler>()) return scaler->Fit();
    return ScreenFit::For(Application::ScreenWidth(), Application::ScreenHeight());
}

}  // namespace

const std::vector<Canvas*>& Canvas::All() { return EnabledList<Canvas>::All(); }

void Canvas::OnEnable() {
    EnabledList<Canvas>::Add(this);
}

void Canvas::OnDisable() {
    EnabledList<Canvas>::Remove(this);
}

Canvas::~Canvas() {
    // Removal can run up to three times, on disable, destroy and here, so Remove() must accept a
    // canvas that is no longer listed.
    OnDisable();
}

void Canvas::OnDestroy() {
    OnDisable();
}

Rect Canvas::CanvasRect() const {
    if (m_worldSpace) return Rect{0, 0, m_worldSize.x, m_worldSize.y};
    const ScreenFit fit = FitOf(*this);
    return Rect{0, 0, fit.CanvasWidth, fit.CanvasHeight};
}

float Canvas::ScreenFactor() const {
    const ScreenFit reference = ScreenFit::For(Application::ScreenWidth(), Application::ScreenHeight());
    // Without a scaler both scales are equal and the factor is 1. A fitted scale of 3 against a
    // reference of 2 gives 1.5.
    return FitOf(*this).Scale / reference.Scale;
}

float Canvas::PixelScale() const {
    if (!m_worldSpace) return FitOf(*this).Scale;
    // The screen height spans twice the camera's half height. If that half were 5, 1000 pixels
    // would give 100 per world unit, and an object scale of 0.01 one pixel per canvas unit. The
    // absolute value keeps a mirrored object's scale positive.
    const float pixelsPerUnit = Application::ScreenHeight() / (2.0f * ScreenFit::kCameraHalfHeight);
    return pixelsPerUnit * std::abs(GetTransform().LossyScale().x);
}

Vec2 Canvas::ToDrawSpace(Vec2 p) const {
    if (!m_worldSpace) {
        const float k = ScreenFactor();
        return {p.x * k, p.y * k};
    }
    // Centred on the object; canvas y runs down, world y up.
    const Vec3 local{p.x - m_worldSize.x * 0.5f, m_worldSize.y * 0.5f - p.y, 0};
    // On a 100 by 100 canvas, the top left point (0, 0) becomes local (-50, 50).
    const Vec3 world = GetTransform().TransformPoint(local);
    return {world.x, world.y};
}

void Canvas::Serialize(Fields& f) {
    f("sortingOrder", m_sortingOrder);
    f("worldSpace", m_worldSpace);
    f("worldSize", m_worldSize);
}

}  // namespace engine
