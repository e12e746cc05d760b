#pragma once
// Camera: the field camera. Its object's position is the world point at the centre of the screen;
// HalfHeight world units show from the centre to the top edge (32: 36 units across at the
// reference shape). The first enabled camera draws; without one the view is centred on the origin.
// Scene settings: "halfHeight", "background".
#include "engine/Component.hpp"
#include "engine/render/ScreenFit.hpp"

namespace engine {

class Camera : public Component {
public:
    ~Camera() override;
    [[nodiscard]] static Camera* Main();
    // The view of the main camera (the default view without one).
    [[nodiscard]] static CameraView MainView();
    [[nodiscard]] static Color MainBackground();

    [[nodiscard]] CameraView View() const;
    [[nodiscard]] Color Background() const { return m_background; }
    void SetBackground(Color color) { m_background = color; }
    // A screen pixel to a world point, and back (the current screen size).
    [[nodiscard]] Vec2 ScreenToWorld(Vec2 pixel) const;
    [[nodiscard]] Vec2 WorldToScreen(Vec2 world) const;
    // A canvas point (the pointer's) to a world point, and back.
    [[nodiscard]] Vec2 CanvasToWorld(Vec2 canvas) const;
    [[nodiscard]] Vec2 WorldToCanvas(Vec2 world) const;

    void Serialize(Fields& f) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    float m_halfHeight = ScreenFit::kCameraHalfHeight;
    Color m_background{0.078f, 0.094f, 0.161f, 1};
};

}  // namespace engine
