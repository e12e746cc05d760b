/*
 * Derives a canvas scale and size from the pixel size of the screen, and converts field points to
 * pixels and back with a pair of inverse formulas that flip y.
 */
#include "engine/render/ScreenFit.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

ScreenFit ScreenFit::For(int pixelWidth, int pixelHeight, float matchWidthOrHeight) {
    ScreenFit fit;
    fit.PixelWidth = std::max(1, pixelWidth);
    fit.PixelHeight = std::max(1, pixelHeight);
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    const float logWidth = std::log2(fit.PixelWidth / kReferenceWidth);
    const float logHeight = std::log2(fit.PixelHeight / kReferenceHeight);
    // Blending logarithms weighs doubling and halving evenly: 2160x1920 with match 0.5 gives logs
    // 1 and 0, so the scale is 2^0.5, about 1.41, and the canvas about 1527 by 1358.
    fit.Scale = std::exp2(logWidth + (logHeight - logWidth) * match);
    fit.CanvasWidth = fit.PixelWidth / fit.Scale;
    fit.CanvasHeight = fit.PixelHeight / fit.Scale;
    return fit;
}

Vec2 CameraView::WorldToPixel(Vec2 world, int pixelWidth, int pixelHeight) const {
    const float pixelsPerUnit = pixelHeight / (2.0f * HalfHeight);
    return {pixelWidth * 0.5f + (world.x - Center.x) * pixelsPerUnit,
            pixelHeight * 0.5f - (world.y - Center.y) * pixelsPerUnit};
}

Vec2 CameraView::PixelToWorld(Vec2 pixel, int pixelWidth, int pixelHeight) const {
    const float unitsPerPixel = (2.0f * HalfHeight) / pixelHeight;
    return {Center.x + (pixel.x - pixelWidth * 0.5f) * unitsPerPixel,
            Center.y - (pixel.y - pixelHeight * 0.5f) * unitsPerPixel};
}

}  // namespace engine
