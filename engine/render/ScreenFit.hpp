#pragma once
// ScreenFit: how the reference canvas and the field camera map onto a screen of some pixel size.
// The canvas scale follows the match-width-or-height rule: 0 keeps the reference width, 1 the
// reference height, in between a blend in log space.
#include "engine/render/DrawList.hpp"

namespace engine {

struct ScreenFit {
    static constexpr float kReferenceWidth = 1080.0f;   // canvas units
    static constexpr float kReferenceHeight = 1920.0f;  // canvas units
    static constexpr float kCameraHalfHeight = 32.0f;   // world units: 36 across at the reference shape

    int PixelWidth = 1080;
    int PixelHeight = 1920;
    float Scale = 1.0f;  // pixels per canvas unit
    float CanvasWidth = kReferenceWidth;
    float CanvasHeight = kReferenceHeight;

    [[nodiscard]] static ScreenFit For(int pixelWidth, int pixelHeight, float matchWidthOrHeight = 0.0f);

    [[nodiscard]] Vec2 PixelToCanvas(Vec2 pixel) const { return {pixel.x / Scale, pixel.y / Scale}; }
    [[nodiscard]] Vec2 CanvasToPixel(Vec2 canvas) const { return {canvas.x * Scale, canvas.y * Scale}; }
};

// The field camera: a world point at the centre of the screen, a vertical half extent in world units.
struct CameraView {
    Vec2 Center{};
    float HalfHeight = ScreenFit::kCameraHalfHeight;

    // World point to pixel, for a screen of this size (y down on screen).
    [[nodiscard]] Vec2 WorldToPixel(Vec2 world, int pixelWidth, int pixelHeight) const;
    [[nodiscard]] Vec2 PixelToWorld(Vec2 pixel, int pixelWidth, int pixelHeight) const;
};

}  // namespace engine
