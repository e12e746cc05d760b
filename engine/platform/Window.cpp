/*
 * Opens an SDL window and, before each frame, drains SDL's event queue into the engine's input.
 * HandleEvent sorts the events: pointer positions pass through ToCanvas, while the wheel, typed
 * text and most keys gather in Input::Next. FollowTextFocus runs once the queue is empty, so a
 * focus change made by an event takes effect in the same frame. m_textInput and m_minimised
 * remember what SDL and the engine were last told, so that each change is passed on once.
 */
#include "engine/platform/Window.hpp"

#include "engine/Application.hpp"
#include "engine/Engine.hpp"
#include "engine/Guard.hpp"
#include "engine/Input.hpp"
#include "engine/Log.hpp"
#include "engine/render/ScreenFit.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/UiRect.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kDisplayShare = 0.88f;  // of the display's usable height, for the default window

// SDL gives the mouse in window units, but the canvas is worked out from pixels, and on a high-DPI
// display the two differ: in a window 540 units and 1080 pixels wide, x = 100 is pixel 200. A
// window size of 0 gives a ratio of 1 instead of a division by zero.
Vec2 ToCanvas(SDL_Window* window, int x, int y) {
    int windowW = 0, windowH = 0, pixelW = 0, pixelH = 0;
    SDL_GetWindowSize(window, &windowW, &windowH);
    SDL_GetWindowSizeInPixels(window, &pixelW, &pixelH);
    const float sx = windowW > 0 ? static_cast<float>(pixelW) / windowW : 1.0f;
    const float sy = windowH > 0 ? static_cast<float>(pixelH) / windowH : 1.0f;
    return ScreenFit::For(pixelW, pixelH).PixelToCanvas({x * sx, y * sy});
}

}  // namespace

std::unique_ptr<Window> Window::Open(const std::string& title, int width, int height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error("window: SDL video: {}", SDL_GetError());
        return nullptr;
    }
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    // If either size is missing, both are chosen here: a usable height of 1080 gives a height of
    // 950 and a width of 534. The rectangle's starting values serve when SDL reports no bounds.
    if (width <= 0 || height <= 0) {
        SDL_Rect usable{0, 0, 1080, 1920};
        SDL_GetDisplayUsableBounds(0, &usable);
        height = std::max(480, static_cast<int>(usable.h * kDisplayShare));
        width = height * 9 / 16;
    }
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window == nullptr) {
        Log::Error("window: {}", SDL_GetError());
        return nullptr;
    }
    SDL_SetWindowMinimumSize(window, 270, 480);
    // SDL starts with text input on where there is no screen keyboard; stopping it agrees with
    // m_textInput, which starts as false.
    SDL_StopTextInput();
    return std::unique_ptr<Window>(new Window(window));
}

Window::~Window() {
    if (m_window != nullptr) SDL_DestroyWindow(m_window);
}

void Window::BeforeFrame() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) Guard("window event", [&] { HandleEvent(event); });
    FollowTextFocus();
}

void Window::HandleEvent(const SDL_Event& event) {
    InputState& next = Input::Next();
    switch (event.type) {
        case SDL_QUIT:
            Application::Quit();
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT)
                Input::InjectPointerDown(ToCanvas(m_window, event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                Input::InjectPointerUp(ToCanvas(m_window, event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION:
            Input::InjectPointerMove(ToCanvas(m_window, event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEWHEEL:
            next.Wheel += event.wheel.preciseY;
            break;
        case SDL_KEYDOWN:
            // The focus test comes first; without it, Backspace in a text field would count as the
            // back key.
            if (event.key.keysym.sym == SDLK_BACKSPACE && InputField::Focused() != nullptr)
                next.Erase = true;
            else if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_BACKSPACE ||
                     event.key.keysym.sym == SDLK_AC_BACK)
                next.BackKey = true;
            else if (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER)
                InputField::EndEditing();
            break;
        case SDL_TEXTINPUT:
            next.Text += event.text.text;
            // Committed text takes the place of the composition, so the preview is cleared.
            InputField::SetComposition({});
            break;
        case SDL_TEXTEDITING:
            InputField::SetComposition(event.edit.text);
            break;
        case SDL_WINDOWEVENT:
            // SDL also sends RESTORED when a maximised window returns to its normal size; the flag
            // keeps that from resuming an engine that was not paused here.
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED && !m_minimised) {
                m_minimised = true;
                Engine::Current().Pause(true);
            } else if (event.window.event == SDL_WINDOWEVENT_RESTORED && m_minimised) {
                m_minimised = false;
                Engine::Current().Pause(false);
            }
            break;
        default:
            break;
    }
}

void Window::FollowTextFocus() {
    InputField* field = InputField::Focused();
    if (field != nullptr && !m_textInput) {
        // The IME's candidate window opens under the field.
        const Rect box = UiRect::RectOf(field->GetGameObject());
        int pixelW = 0, pixelH = 0, windowW = 0, windowH = 0;
        SDL_GetWindowSizeInPixels(m_window, &pixelW, &pixelH);
        SDL_GetWindowSize(m_window, &windowW, &windowH);
        // Leads from canvas to window units, the opposite way to ToCanvas: with a Scale of 0.5 and
        // 540 units over 1080 pixels the factor is 0.25, so x = 400 becomes 100.
        const float scale =
            ScreenFit::For(pixelW, pixelH).Scale * (pixelW > 0 ? static_cast<float>(windowW) / pixelW : 1.0f);
        SDL_Rect area{static_cast<int>(box.x * scale), static_cast<int>(box.y * scale), static_cast<int>(box.w * scale),
                      static_cast<int>(box.h * scale)};
        SDL_SetTextInputRect(&area);
        SDL_StartTextInput();
        m_textInput = true;
    } else if (field == nullptr && m_textInput) {
        SDL_StopTextInput();
        m_textInput = false;
    }
}

}  // namespace engine
