#pragma once
// RenderBackend: draws a DrawList with our software rasteriser, either for a window (the pixels are
// shown through SDL's renderer) or headless into memory that can be written as a PNG. Both paths
// draw the same pixels.
#include "engine/render/DrawList.hpp"
#include "engine/render/ScreenFit.hpp"
#include "engine/render/SoftwareRasterizer.hpp"

#include <memory>
#include <string>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

class RenderBackend {
public:
    [[nodiscard]] static std::unique_ptr<RenderBackend> CreateHeadless(int pixelWidth, int pixelHeight);
    // For a window; nullptr (and a log line) when SDL offers no renderer.
    [[nodiscard]] static std::unique_ptr<RenderBackend> CreateForWindow(SDL_Window* window);
    ~RenderBackend();
    RenderBackend(const RenderBackend&) = delete;
    RenderBackend& operator=(const RenderBackend&) = delete;

    // The size frames are drawn at: the output (the headless size, or the window's drawable size),
    // or fewer lines of the same shape when SetLines asked for them; the window scales it up.
    [[nodiscard]] int PixelWidth() const;
    [[nodiscard]] int PixelHeight() const;
    // Lines to draw (0 = as many as the output has).
    void SetLines(int lines) { m_lines = lines; }
    [[nodiscard]] bool Headless() const { return m_window == nullptr; }

    // Clears to the background and draws the list: world through the camera, screen through the fit.
    void Draw(const DrawList& list, const CameraView& camera, const ScreenFit& fit, Color background);
    // Shows the last drawn frame in the window (nothing headless).
    void Present();
    // Writes the last drawn frame; false (and a log line) when it cannot be written.
    bool SavePng(const std::string& path) const;
    [[nodiscard]] const SoftwareRasterizer& Frame() const { return m_raster; }

private:
    explicit RenderBackend(int width, int height)
        : m_raster(width, height), m_outputWidth(width), m_outputHeight(height) {}
    void OutputSize(int& width, int& height) const;

    SoftwareRasterizer m_raster;
    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    SDL_Texture* m_texture = nullptr;
    int m_textureWidth = 0;
    int m_textureHeight = 0;
    int m_outputWidth;  // headless
    int m_outputHeight;
    int m_lines = 0;
};

}  // namespace engine
