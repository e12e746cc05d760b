#pragma once
// Window: the desktop window and its input. Before each frame it turns SDL's events into the
// engine's input: mouse and touch as one pointer (in canvas coordinates), the wheel, Escape or
// Backspace as the back key (Backspace edits instead while a text field has the focus), typed and
// IME-composed text for the focused field; closing the window quits, minimising it pauses.
#include "engine/System.hpp"

#include <memory>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace engine {

class Window : public System {
public:
    // nullptr (logged) when SDL cannot open a window.
    [[nodiscard]] static std::unique_ptr<Window> Open(const std::string& title, int width, int height);
    ~Window() override;

    [[nodiscard]] SDL_Window* Handle() const { return m_window; }
    void BeforeFrame() override;

private:
    explicit Window(SDL_Window* window) : m_window(window) {}
    void HandleEvent(const SDL_Event& event);
    void FollowTextFocus();

    SDL_Window* m_window;
    bool m_textInput = false;
    bool m_minimised = false;
};

}  // namespace engine
