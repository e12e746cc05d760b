#include "engine/Input.hpp"

namespace engine {

void Input::InjectPointerDown(Vec2 at) {
    s_next.Pointer = at;
    s_next.PointerDown = true;
    s_next.PointerHeld = true;
}

void Input::InjectPointerUp(Vec2 at) {
    s_next.Pointer = at;
    s_next.PointerUp = true;
    s_next.PointerHeld = false;
}

void Input::InjectPointerMove(Vec2 at) { s_next.Pointer = at; }

void Input::BeginFrame() {
    s_current = s_next;
    // Edges last one frame; the held state and the position carry over.
    s_next.PointerDown = false;
    s_next.PointerUp = false;
    s_next.BackKey = false;
    s_next.Wheel = 0;
    s_next.Text.clear();
    s_next.Erase = false;
}

void Input::Reset() {
    s_current = {};
    s_next = {};
}

}  // namespace engine
