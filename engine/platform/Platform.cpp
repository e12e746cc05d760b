#include "engine/platform/Platform.hpp"

#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/platform/Window.hpp"
#include "engine/render/Renderer.hpp"

namespace engine {

bool Platform::StartWindow(Engine& engine, const WindowOptions& options) {
    std::unique_ptr<Window> window = Window::Open(options.Title, options.Width, options.Height);
    if (!window) return false;
    std::unique_ptr<RenderBackend> backend = RenderBackend::CreateForWindow(window->Handle());
    if (!backend) return false;
    // The renderer goes first so that it is torn down before the window it draws into.
    engine.AddSystem(std::make_unique<Renderer>(std::move(backend)));
    engine.AddSystem(std::move(window));
    return true;
}

void Platform::StartHeadless(Engine& engine, int pixelWidth, int pixelHeight) {
    engine.AddSystem(std::make_unique<Renderer>(RenderBackend::CreateHeadless(pixelWidth, pixelHeight)));
}

bool Platform::SaveScreenshot(const std::string& path) {
    Renderer* renderer = Renderer::Current();
    if (renderer == nullptr) {
        Log::Error("screenshot: no renderer");
        return false;
    }
    return renderer->SaveScreenshot(path);
}

void Platform::SetResolution(int width, int lines) {
    (void)width;  // follows from the lines and the screen's shape
    if (Renderer* renderer = Renderer::Current()) renderer->Backend().SetLines(lines);
}

}  // namespace engine
