#include "engine/ui/UiEvents.hpp"

#include "engine/Component.hpp"
#include "engine/GameObject.hpp"
#include "engine/Guard.hpp"
#include "engine/Input.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/UiTree.hpp"

#include <cmath>

namespace engine {

namespace {

constexpr float kDragThreshold = 12.0f;  // canvas units the pointer moves before a press becomes a drag

enum class Wants { Press, Drag, Scroll };

PointerTarget* AsTarget(Component* c) {
    return c == nullptr ? nullptr : dynamic_cast<PointerTarget*>(c);
}

bool Takes(PointerTarget& target, Wants wants) {
    switch (wants) {
        case Wants::Press:
            return target.TakesPress();
        case Wants::Drag:
            return target.TakesDrag();
        case Wants::Scroll:
            return target.TakesScroll();
    }
    return false;
}

// The first enabled component up the chain from object that takes what is wanted.
Component* FindTarget(GameObject* object, Wants wants) {
    for (; object != nullptr; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            PointerTarget* target = AsTarget(component.get());
            if (target != nullptr && component->IsActiveAndEnabled() && Takes(*target, wants)) return component.get();
        }
        if (object->GetComponent<Canvas>() != nullptr) break;
    }
    return nullptr;
}

bool Live(const Ref<Component>& ref) {
    Component* c = ref.Get();
    return c != nullptr && c->IsActiveAndEnabled();
}

void Send(Component* component, const char* what, void (*call)(PointerTarget&, const PointerEvent&),
          const PointerEvent& e) {
    if (PointerTarget* target = AsTarget(component)) Guard(what, [&] { call(*target, e); });
}

Vec2 ToCanvas(const Ref<Component>& canvas, Vec2 point) {
    const auto* c = dynamic_cast<const Canvas*>(canvas.Get());
    const float k = c != nullptr ? c->ScreenFactor() : 1.0f;
    return {point.x / k, point.y / k};
}

}  // namespace

struct UiEvents::Press {
    Ref<Component> PressTarget;
    Ref<Component> DragTarget;
    Ref<Component> OnCanvas;
    Ref<GameObject> LastHit;
    Vec2 PressPosition{};
    Vec2 LastPosition{};
    bool Active = false;
    bool Dragging = false;
    bool ClickAllowed = false;
};

UiEvents::Press& UiEvents::State() {
    static Press press;
    return press;
}

void UiEvents::Reset() {
    State() = Press{};
}

GameObject* UiEvents::LastHit() {
    return State().LastHit.Get();
}

void UiEvents::Cancel() {
    Press& s = State();
    PointerEvent e;
    e.Position = s.LastPosition;
    e.PressPosition = s.PressPosition;
    if (Component* press = s.PressTarget.Get())
        Send(
            press, "pointer up", [](PointerTarget& t, const PointerEvent& ev) { t.OnPointerUp(ev); }, e);
    if (s.Dragging)
        if (Component* drag = s.DragTarget.Get())
            Send(
                drag, "end drag", [](PointerTarget& t, const PointerEvent& ev) { t.OnEndDrag(ev); }, e);
    s.PressTarget.Reset();
    s.DragTarget.Reset();
    s.Active = false;
    s.Dragging = false;
}

void UiEvents::Process() {
    Press& s = State();
    const InputState& input = Input::Current();

    // A press whose widget went away ends here; the widget itself already let go on disable.
    if (s.Active && (s.PressTarget.Get() != nullptr || s.DragTarget.Get() != nullptr)) {
        const bool pressGone = s.PressTarget.Get() != nullptr && !Live(s.PressTarget);
        const bool dragGone = s.DragTarget.Get() != nullptr && !Live(s.DragTarget);
        if (pressGone) s.PressTarget.Reset();
        if (dragGone) s.DragTarget.Reset();
        if (s.PressTarget.Get() == nullptr && s.DragTarget.Get() == nullptr) Cancel();
    }

    if (input.Wheel != 0.0f) {
        const UiTree::Hit hit = UiTree::TopMost(input.Pointer);
        if (Component* target = FindTarget(hit.Object, Wants::Scroll)) {
            PointerEvent e;
            e.Position = hit.CanvasPoint;
            e.Wheel = input.Wheel;
            Send(
                target, "scroll", [](PointerTarget& t, const PointerEvent& ev) { t.OnScroll(ev); }, e);
        }
    }

    if (input.PointerDown) {
        if (s.Active) Cancel();
        const UiTree::Hit hit = UiTree::TopMost(input.Pointer);
        s.LastHit = hit.Object;
        Component* press = FindTarget(hit.Object, Wants::Press);
        if (InputField* focused = InputField::Focused(); focused != nullptr && press != focused)
            InputField::EndEditing();
        s = Press{press,
                  FindTarget(hit.Object, Wants::Drag),
                  hit.OnCanvas,
                  hit.Object,
                  hit.CanvasPoint,
                  hit.CanvasPoint,
                  hit.Object != nullptr,
                  false,
                  true};
        if (press != nullptr) {
            PointerEvent e;
            e.Position = e.PressPosition = hit.CanvasPoint;
            Send(
                press, "pointer down", [](PointerTarget& t, const PointerEvent& ev) { t.OnPointerDown(ev); }, e);
        }
    }

    if (!s.Active) return;
    const Vec2 position = ToCanvas(s.OnCanvas, input.Pointer);
    PointerEvent e;
    e.Position = position;
    e.PressPosition = s.PressPosition;
    e.Delta = position - s.LastPosition;

    if (input.PointerHeld || input.PointerUp) {
        const Vec2 moved = position - s.PressPosition;
        if (!s.Dragging && s.DragTarget.Get() != nullptr && std::hypot(moved.x, moved.y) > kDragThreshold) {
            s.Dragging = true;
            // A press that turns into a drag of something else gives up its click.
            if (s.DragTarget.Get() != s.PressTarget.Get()) s.ClickAllowed = false;
            Send(
                s.DragTarget.Get(), "begin drag", [](PointerTarget& t, const PointerEvent& ev) { t.OnBeginDrag(ev); },
                e);
        }
        if (s.Dragging && (e.Delta.x != 0.0f || e.Delta.y != 0.0f))
            if (Component* drag = s.DragTarget.Get())
                Send(
                    drag, "drag", [](PointerTarget& t, const PointerEvent& ev) { t.OnDrag(ev); }, e);
    }
    s.LastPosition = position;

    if (input.PointerUp) {
        Component* press = s.PressTarget.Get();
        if (press != nullptr) {
            const UiTree::Hit over = UiTree::TopMost(input.Pointer);
            e.Inside = FindTarget(over.Object, Wants::Press) == press;
            Send(
                press, "pointer up", [](PointerTarget& t, const PointerEvent& ev) { t.OnPointerUp(ev); }, e);
            if (e.Inside && s.ClickAllowed && Live(s.PressTarget))
                Send(
                    press, "click", [](PointerTarget& t, const PointerEvent& ev) { t.OnPointerClick(ev); }, e);
        }
        if (s.Dragging)
            if (Component* drag = s.DragTarget.Get())
                Send(
                    drag, "end drag", [](PointerTarget& t, const PointerEvent& ev) { t.OnEndDrag(ev); }, e);
        s.PressTarget.Reset();
        s.DragTarget.Reset();
        s.Active = false;
        s.Dragging = false;
    }
}

}  // namespace engine
