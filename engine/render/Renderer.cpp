/*
 * Drives one frame through its stages: BeforeFrame empties the shared draw list, Render fills it,
 * and EndOfFrame rasterises and presents it. The list stays filled until the next BeforeFrame,
 * which lets a headless screenshot be drawn later on demand. m_drawn records whether that has
 * already happened.
 */
#include "engine/render/Renderer.hpp"

#include "engine/Application.hpp"
#include "engine/Engine.hpp"
#include "engine/Guard.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/ParticleEmitter.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/UiEvents.hpp"
#include "engine/ui/UiTree.hpp"

namespace engine {

Renderer::Renderer(std::unique_ptr<RenderBackend> backend) : m_backend(std::move(backend)) {
    Publish();
    UiEvents::Reset();
}

// Remembers what it told Application, so that BeforeFrame can tell a size set by the game from its
// own. If 1080 x 1920 was published and the game sets 540 x 960, 960 lines are drawn from then on.
void Renderer::Publish() {
    m_publishedWidth = m_backend->PixelWidth();
    m_publishedHeight = m_backend->PixelHeight();
    Application::SetScreenSize(m_publishedWidth, m_publishedHeight);
}

Renderer* Renderer::Current() {
    return Engine::Exists() ? Engine::Current().GetSystem<Renderer>() : nullptr;
}

void Renderer::BeforeFrame() {
    DrawList::Current().Clear();
    m_drawn = false;
    // A size set by the game is the screen-quality setting: that many lines are drawn.
    if (Application::ScreenWidth() != m_publishedWidth || Application::ScreenHeight() != m_publishedHeight)
        m_backend->SetLines(Application::ScreenHeight());
    Publish();
}

void Renderer::AfterUpdate() {
    Guard("pointer routing", [] { UiEvents::Process(); });
}

void Renderer::Render() {
    DrawList& list = DrawList::Current();
    // Sprites, particles and canvases are added in this order, which decides what lies on top
    // where space and sorting order are equal.
    for (const SpriteRenderer* sprite : SpriteRenderer::All())
        if (sprite->IsActiveAndEnabled()) Guard("sprite", [&] { sprite->Draw(list); });
    for (const ParticleEmitter* emitter : ParticleEmitter::All())
        if (emitter->IsActiveAndEnabled()) Guard("particles", [&] { emitter->Draw(list); });
    Guard("canvases", [&] { UiTree::DrawAll(list); });
}

void Renderer::EndOfFrame() {
    if (!m_backend->Headless() || m_drawEveryFrame) DrawFrame();
    m_backend->Present();
}

void Renderer::DrawFrame() {
    const ScreenFit fit = ScreenFit::For(m_backend->PixelWidth(), m_backend->PixelHeight());
    m_backend->Draw(DrawList::Current(), Camera::MainView(), fit, Camera::MainBackground());
    m_drawn = true;
    ++m_framesDrawn;
}

bool Renderer::SaveScreenshot(const std::string& path) {
    if (!m_drawn) DrawFrame();
    return m_backend->SavePng(path);
}

}  // namespace engine
