#pragma once
// Renderer: the engine system that draws each frame. It clears the draw list before the frame,
// routes the pointer to the widgets after the updates, adds the field (sprites, particles) and the
// canvases to the list, and draws the list at the end of the frame: into the window every frame,
// headless only when asked (a screenshot, or every frame for the benchmark). It keeps
// Application's screen size at the size frames are drawn at; a size the game sets there is taken
// as the number of lines to draw (the screen-quality setting).
#include "engine/System.hpp"
#include "engine/render/RenderBackend.hpp"

#include <memory>
#include <string>

namespace engine {

class Renderer : public System {
public:
    explicit Renderer(std::unique_ptr<RenderBackend> backend);

    // The renderer of the current engine, if one was added.
    [[nodiscard]] static Renderer* Current();

    void BeforeFrame() override;
    void AfterUpdate() override;
    void Render() override;
    void EndOfFrame() override;

    // Draws the last frame's list if it was not drawn yet and writes it as a PNG.
    bool SaveScreenshot(const std::string& path);
    // Headless: draw every frame, not only for screenshots.
    void SetDrawEveryFrame(bool every) { m_drawEveryFrame = every; }
    [[nodiscard]] RenderBackend& Backend() { return *m_backend; }
    [[nodiscard]] int FramesDrawn() const { return m_framesDrawn; }

private:
    void DrawFrame();
    void Publish();

    std::unique_ptr<RenderBackend> m_backend;
    bool m_drawEveryFrame = false;
    bool m_drawn = false;
    int m_framesDrawn = 0;
    int m_publishedWidth = 0;
    int m_publishedHeight = 0;
};

}  // namespace engine
