/*
 * Turns an object's position and a half height into a view, and converts points between the world,
 * screen pixels and the canvas. Enabled cameras register in EnabledList, and the static methods
 * use the first one there, with a fallback when the list is empty. Canvas conversions go through
 * pixels, chaining ScreenFit with the screen conversions.
 */
#include "engine/render/Camera.hpp"

#include "engine/Application.hpp"
#include "engine/ComponentRegistry.hpp"
#include "engine/EnabledList.hpp"
#include "engine/Fields.hpp"
#include "engine/GameObject.hpp"
#include "engine/ui/Palette.hpp"

#include <algorithm>
#include <vector>

namespace engine {

VELMIRE_COMPONENT(Camera)

Camera* Camera::Main() {
    return EnabledList<Camera>::All().empty() ? nullptr : EnabledList<Camera>::All().front();
}

CameraView Camera::MainView() {
    const Camera* camera = Main();
    return camera != nullptr ? camera->View() : CameraView{};
}

Color Camera::MainBackground() {
    const Camera* camera = Main();
    return camera != nullptr ? camera->Background() : Palette::Of(Palette::Night);
}

CameraView Camera::View() const {
    // Only x and y reach the view; the object's depth has no effect on it.
    const Vec3 p = GetTransform().Position();
    return CameraView{{p.x, p.y}, m_halfHeight};
}

Vec2 Camera::ScreenToWorld(Vec2 pixel) const {
    return View().PixelToWorld(pixel, Application::ScreenWidth(), Application::ScreenHeight());
}

Vec2 Camera::WorldToScreen(Vec2 world) const {
    return View().WorldToPixel(world, Application::ScreenWidth(), Application::ScreenHeight());
}

Vec2 Camera::CanvasToWorld(Vec2 canvas) const {
    return ScreenToWorld(ScreenFit::For(Application::ScreenWidth(), Application::ScreenHeight()).CanvasToPixel(canvas));
}

Vec2 Camera::WorldToCanvas(Vec2 world) const {
    return ScreenFit::For(Application::ScreenWidth(), Application::ScreenHeight()).PixelToCanvas(WorldToScreen(world));
}

void Camera::OnEnable() {
    EnabledList<Camera>::Add(this);
}

void Camera::OnDisable() {
    EnabledList<Camera>::Remove(this);
}

// Leaves the list here as well, so that it keeps no pointer to a dead camera. OnDisable can
// therefore run more than once for the same camera.
Camera::~Camera() {
    OnDisable();
}

void Camera::OnDestroy() {
    OnDisable();
}

void Camera::Serialize(Fields& f) {
    f("halfHeight", m_halfHeight);
    f("background", m_background);
}

}  // namespace engine
