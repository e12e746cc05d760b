#pragma once
// Input: what the player did this frame. The window back end (or a test) fills the next frame's
// state; the engine makes it current at the start of each frame. Mouse and touch are one pointer.
#include "engine/Math.hpp"

#include <string>

namespace engine {

struct InputState {
    Vec2 Pointer{};          // canvas coordinates, 1080 x 1920 reference, y down
    bool PointerDown = false;  // pressed this frame
    bool PointerHeld = false;  // down now
    bool PointerUp = false;    // released this frame
    bool BackKey = false;      // Escape or Backspace pressed this frame
    float Wheel = 0;           // scroll this frame, positive = up
    std::string Text;          // UTF-8 typed this frame (IME commits included)
    bool Erase = false;        // backspace inside a focused text field
};

class Input {
public:
    [[nodiscard]] static const InputState& Current() { return s_current; }
    [[nodiscard]] static bool PointerDown() { return s_current.PointerDown; }
    [[nodiscard]] static bool PointerHeld() { return s_current.PointerHeld; }
    [[nodiscard]] static bool PointerUp() { return s_current.PointerUp; }
    [[nodiscard]] static Vec2 PointerPosition() { return s_current.Pointer; }
    [[nodiscard]] static bool BackKeyDown() { return s_current.BackKey; }
    [[nodiscard]] static const std::string& TextEntered() { return s_current.Text; }

    // The state being gathered for the next frame.
    [[nodiscard]] static InputState& Next() { return s_next; }
    // Test helpers: the next frame sees a press, a release, a back key.
    static void InjectPointerDown(Vec2 at);
    static void InjectPointerUp(Vec2 at);
    static void InjectPointerMove(Vec2 at);
    static void InjectBackKey() { s_next.BackKey = true; }
    static void InjectText(std::string text) { s_next.Text += text; }

    static void BeginFrame();  // called by the engine
    static void Reset();

private:
    static inline InputState s_current{};
    static inline InputState s_next{};
};

}  // namespace engine
