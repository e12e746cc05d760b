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
    Application::SetScreenSize(m_backend->PixelWidth(), m_backend->PixelHeight());
    UiEvents::Reset();
}

Renderer* Renderer::Current() {
    return Engine::Exists() ? Engine::Current().GetSystem<Renderer>() : nullptr;
}

void Renderer::BeforeFrame() {
    DrawList::Current().Clear();
    m_drawn = false;
    Application::SetScreenSize(m_backend->PixelWidth(), m_backend->PixelHeight());
}

void Renderer::AfterUpdate() {
    Guard("pointer routing", [] { UiEvents::Process(); });
}

void Renderer::Render() {
    DrawList& list = DrawList::Current();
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
