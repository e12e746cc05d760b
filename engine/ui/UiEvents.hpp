#pragma once
// UiEvents: gives this frame's pointer to the widgets. The top-most widget under the pointer is
// found (inactive ones are skipped); the press goes to the first PointerTarget up its parent
// chain, a drag past a few canvas units to the first one taking drags (the press then gives up
// its click), the wheel to the first one taking scrolling. A press whose widget is hidden or
// disabled, or whose canvas is switched off, is let go at once, without a click.
#include "engine/Ref.hpp"
#include "engine/ui/PointerTarget.hpp"

namespace engine {

class Canvas;
class Component;
class GameObject;
struct InputState;

class UiEvents {
public:
    // Runs once a frame, after the updates (the renderer system calls it).
    static void Process();
    // Forgets the current press (a new engine, a test).
    static void Reset();
    // What the last press hit (tests and tools).
    [[nodiscard]] static GameObject* LastHit();

private:
    struct Press;
    static Press& State();
    static void DropGone();
    static void Wheel(const InputState& input);
    static void Down(const InputState& input);
    static void Move(const PointerEvent& e);
    static void Up(const InputState& input, PointerEvent e);
    static void Cancel();  // ends the press, telling its widgets
    static void End();     // forgets the press
};

}  // namespace engine
