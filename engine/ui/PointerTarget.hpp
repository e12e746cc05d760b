#pragma once
// PointerTarget: what a widget component implements to receive the pointer. The router gives a
// press to the first target up the parent chain from the top-most widget under the pointer, a
// drag to the first one that takes drags, the wheel to the first one that takes scrolling.
#include "engine/Math.hpp"

namespace engine {

struct PointerEvent {
    Vec2 Position{};  // canvas coordinates of the target's canvas
    Vec2 PressPosition{};
    Vec2 Delta{};         // movement since the last event of this press
    float Wheel = 0;      // positive = up
    bool Inside = false;  // on release: the pointer is still over the pressed target
};

class PointerTarget {
public:
    virtual ~PointerTarget() = default;
    [[nodiscard]] virtual bool TakesPress() const { return true; }
    [[nodiscard]] virtual bool TakesDrag() const { return false; }
    [[nodiscard]] virtual bool TakesScroll() const { return false; }

    virtual void OnPointerDown(const PointerEvent& e) { (void)e; }
    // Also sent, with Inside false, when the pressed widget is hidden or disabled mid-press.
    virtual void OnPointerUp(const PointerEvent& e) { (void)e; }
    // Release over the pressed target, when the press did not turn into a drag.
    virtual void OnPointerClick(const PointerEvent& e) { (void)e; }
    virtual void OnBeginDrag(const PointerEvent& e) { (void)e; }
    virtual void OnDrag(const PointerEvent& e) { (void)e; }
    virtual void OnEndDrag(const PointerEvent& e) { (void)e; }
    virtual void OnScroll(const PointerEvent& e) { (void)e; }
};

}  // namespace engine
