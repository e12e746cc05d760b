/*
 * Follows events from the SDL queue through the window into the engine's input. Events are pushed
 * by hand, BeforeFrame turns them into the input of the coming frame, and that input is checked
 * before a frame uses it up.
 */
#include "UiFixture.hpp"

#include "engine/Application.hpp"
#include "engine/platform/Window.hpp"
#include "engine/ui/InputField.hpp"

#include <SDL.h>

#include <cstdlib>

namespace {

void PushKey(SDL_Keycode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    SDL_PushEvent(&e);
}

void PushMouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    // The same button fields serve for press and release; only the type tells them apart.
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
}

constexpr const char* kField = R"({"name": "UiTestScene", "objects": [
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Coupon", "components": [{"type": "UiRect", "size": [600, 100]}, {"type": "Image"}, {"type": "InputField"}]}
  ]}
]})";

}  // namespace

// SDL's dummy video driver stands in for a display.
TEST_F(UiScene, WindowTurnsEventsIntoCanvasPointerBackKeyAndTyping) {
    // Must come before the window opens, as SDL reads the variable when its video part starts.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    auto window = engine::Window::Open("test", 540, 960);
    if (!window) GTEST_SKIP() << "no SDL video driver";
    Load(kField);

    // The window is half the canvas size, so pixel (270, 480) becomes (540, 960), the middle of
    // the field. Press and release are both gathered before the one frame runs, so that frame sees
    // a whole tap.
    PushMouse(SDL_MOUSEBUTTONDOWN, 270, 480);
    window->BeforeFrame();
    EXPECT_TRUE(engine::Input::Next().PointerDown);
    EXPECT_FLOAT_EQ(engine::Input::Next().Pointer.x, 540) << "window pixels map to the reference canvas";
    EXPECT_FLOAT_EQ(engine::Input::Next().Pointer.y, 960);
    PushMouse(SDL_MOUSEBUTTONUP, 270, 480);
    window->BeforeFrame();
    Frames(1);
    ASSERT_NE(engine::InputField::Focused(), nullptr) << "the tap focused the field";

    PushKey(SDLK_BACKSPACE);
    window->BeforeFrame();
    EXPECT_TRUE(engine::Input::Next().Erase) << "Backspace edits the focused field";
    EXPECT_FALSE(engine::Input::Next().BackKey) << "and is not the back key then";
    PushKey(SDLK_RETURN);
    window->BeforeFrame();
    EXPECT_EQ(engine::InputField::Focused(), nullptr) << "Return ends the editing";
    // Uses up the pending erase, so the next Backspace is judged on its own, now with no field
    // focused.
    Frames(1);

    PushKey(SDLK_BACKSPACE);
    window->BeforeFrame();
    EXPECT_TRUE(engine::Input::Next().BackKey);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    window->BeforeFrame();
    EXPECT_TRUE(engine::Application::QuitRequested());
    // The request is static and would otherwise still be set for later tests in the same process.
    engine::Application::ResetQuit();
}
