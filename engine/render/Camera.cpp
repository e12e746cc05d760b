#include "engine/render/Camera.hpp"

#include "engine/Application.hpp"
#include "engine/ComponentRegistry.hpp"
#include "engine/Fields.hpp"
#include "engine/GameObject.hpp"
#include "engine/ui/Palette.hpp"

#include <algorithm>
#include <vector>

namespace engine {

VELMIRE_COMPONENT(Camera)

namespace {

std::vector<Camera*>& Cameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}

}  // namespace

Camera* Camera::Main() {
    return Cameras().empty() ? nullptr : Cameras().front();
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
    auto& all = Cameras();
    if (std::find(all.begin(), all.end(), this) == all.end()) all.push_back(this);
}

void Camera::OnDisable() {
    auto& all = Cameras();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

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
