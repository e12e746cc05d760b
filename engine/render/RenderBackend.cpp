/*
 * Draws frames into a software raster and hands the pixels on, to a window through an SDL
 * streaming texture or to a PNG file. Draw must come before Present or SavePng, which both read
 * whatever the raster last held. The raster follows the output size and the line limit at each
 * Draw, and the texture follows the raster at each Present.
 */
#include "engine/render/RenderBackend.hpp"

#include "engine/Log.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

namespace engine {

std::unique_ptr<RenderBackend> RenderBackend::CreateHeadless(int pixelWidth, int pixelHeight) {
    return std::unique_ptr<RenderBackend>(new RenderBackend(pixelWidth, pixelHeight));
}

// Tries a renderer synchronised to the display first, then SDL's software one. The backend owns
// the renderer but not the window, which its destructor leaves alone.
std::unique_ptr<RenderBackend> RenderBackend::CreateForWindow(SDL_Window* window) {
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (renderer == nullptr) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (renderer == nullptr) {
        Log::Error("window renderer: {}", SDL_GetError());
        return nullptr;
    }
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    std::unique_ptr<RenderBackend> backend(new RenderBackend(w, h));
    backend->m_window = window;
    backend->m_renderer = renderer;
    return backend;
}

RenderBackend::~RenderBackend() {
    // The texture belongs to the renderer and has to go first; destroying the renderer frees its
    // textures too.
    if (m_texture != nullptr) SDL_DestroyTexture(m_texture);
    if (m_renderer != nullptr) SDL_DestroyRenderer(m_renderer);
}

void RenderBackend::OutputSize(int& width, int& height) const {
    width = m_outputWidth;
    height = m_outputHeight;
    // Asked anew at each call, so a resized window is noticed without an event.
    if (m_renderer != nullptr) SDL_GetRendererOutputSize(m_renderer, &width, &height);
    // At least 1 each way, because a minimised window may report 0 and PixelWidth divides by the
    // height.
    width = std::max(1, width);
    height = std::max(1, height);
}

int RenderBackend::PixelWidth() const {
    int w = 0, h = 0;
    OutputSize(w, h);
    if (m_lines <= 0 || m_lines >= h) return w;
    // Keeps the output's shape: 1080 x 1920 with 960 lines gives 1080 * 960 / 1920 = 540 pixels
    // across. A limit at or above the output height changes nothing, so frames are never drawn
    // larger than the output.
    return std::max(1, static_cast<int>(std::lround(static_cast<double>(w) * m_lines / h)));
}

int RenderBackend::PixelHeight() const {
    int w = 0, h = 0;
    OutputSize(w, h);
    return m_lines <= 0 || m_lines >= h ? h : m_lines;
}

void RenderBackend::Draw(const DrawList& list, const CameraView& camera, const ScreenFit& fit, Color background) {
    const int w = PixelWidth();
    const int h = PixelHeight();
    if (w != m_raster.Width() || h != m_raster.Height()) m_raster.Resize(w, h);
    m_raster.Draw(list, camera, fit, &background);
}

void RenderBackend::Present() {
    if (m_renderer == nullptr) return;
    if (m_texture == nullptr || m_textureWidth != m_raster.Width() || m_textureHeight != m_raster.Height()) {
        if (m_texture != nullptr) SDL_DestroyTexture(m_texture);
        m_texture = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, m_raster.Width(),
                                      m_raster.Height());
        m_textureWidth = m_raster.Width();
        m_textureHeight = m_raster.Height();
        // The texture stays null after a failure, so the next Present tries to create it again.
        if (m_texture == nullptr) {
            Log::Error("window texture: {}", SDL_GetError());
            return;
        }
        SDL_SetTextureScaleMode(m_texture, SDL_ScaleModeLinear);
    }
    SDL_UpdateTexture(m_texture, nullptr, m_raster.Pixels(), m_raster.Width() * 4);
    SDL_RenderClear(m_renderer);
    SDL_RenderCopy(m_renderer, m_texture, nullptr, nullptr);
    SDL_RenderPresent(m_renderer);
}

bool RenderBackend::SavePng(const std::string& path) const {
    // The surface borrows the raster's pixels without copying them, so freeing it leaves the
    // raster intact.
    SDL_Surface* frame =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(m_raster.Pixels()), m_raster.Width(),
                                           m_raster.Height(), 32, m_raster.Width() * 4, SDL_PIXELFORMAT_RGBA32);
    if (frame == nullptr) {
        Log::Error("screenshot: {}", SDL_GetError());
        return false;
    }
    const bool ok = IMG_SavePNG(frame, path.c_str()) == 0;
    if (!ok) Log::Error("screenshot: '{}' could not be written: {}", path, SDL_GetError());
    SDL_FreeSurface(frame);
    return ok;
}

}  // namespace engine
