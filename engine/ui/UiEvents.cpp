#include "engine/ui/UiEvents.hpp"

#include "engine/Component.hpp"
#include "engine/GameObject.hpp"
#include "engine/Guard.hpp"
#include "engine/Input.hpp"
#include "engine/services/RewardedAdvert.hpp"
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

// Whether the canvas that draws the widget is switched on (a panel may hide by its canvas alone).
bool OnShownCanvas(const Ref<Component>& ref) {
    const Component* c = ref.Get();
    if (c == nullptr) return true;
    for (const GameObject* object = &c->GetGameObject(); object != nullptr; object = object->Parent())
        if (const auto* canvas = object->GetComponent<Canvas>()) return canvas->IsActiveAndEnabled();
    return true;
}

using Hook = void (PointerTarget::*)(const PointerEvent&);

void Send(Component* component, const char* what, Hook hook, const PointerEvent& e) {
    if (PointerTarget* target = AsTarget(component)) Guard(what, [&] { (target->*hook)(e); });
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
    Send(s.PressTarget.Get(), "pointer up", &PointerTarget::OnPointerUp, e);
    if (s.Dragging) Send(s.DragTarget.Get(), "end drag", &PointerTarget::OnEndDrag, e);
    End();
}

void UiEvents::End() {
    Press& s = State();
    s.PressTarget.Reset();
    s.DragTarget.Reset();
    s.Active = false;
    s.Dragging = false;
}

void UiEvents::Process() {
    const InputState& input = Input::Current();
    DropGone();
    // A full-screen advert is above every widget: while it is up the game gets no press.
    if (Adverts::PanelShown()) {
        if (State().Active) Cancel();
        return;
    }
    if (input.Wheel != 0.0f) Wheel(input);
    if (input.PointerDown) Down(input);
    if (!State().Active) return;

    Press& s = State();
    PointerEvent e;
    e.Position = ToCanvas(s.OnCanvas, input.Pointer);
    e.PressPosition = s.PressPosition;
    e.Delta = e.Position - s.LastPosition;
    if (input.PointerHeld || input.PointerUp) Move(e);
    s.LastPosition = e.Position;
    if (input.PointerUp) Up(input, e);
}

void UiEvents::DropGone() {
    // A press whose widget went away ends here; the widget itself already let go on disable.
    Press& s = State();
    if (!s.Active) return;
    if (!OnShownCanvas(s.PressTarget) || !OnShownCanvas(s.DragTarget)) {
        Cancel();  // the widgets are still there: they are told
        return;
    }
    if (s.PressTarget.Get() != nullptr && !Live(s.PressTarget)) s.PressTarget.Reset();
    if (s.DragTarget.Get() != nullptr && !Live(s.DragTarget)) s.DragTarget.Reset();
    if (s.PressTarget.Get() == nullptr && s.DragTarget.Get() == nullptr) End();
}

void UiEvents::Wheel(const InputState& input) {
    const UiTree::Hit hit = UiTree::TopMost(input.Pointer);
    PointerEvent e;
    e.Position = hit.CanvasPoint;
    e.Wheel = input.Wheel;
    Send(FindTarget(hit.Object, Wants::Scroll), "scroll", &PointerTarget::OnScroll, e);
}

void UiEvents::Down(const InputState& input) {
    Press& s = State();
    if (s.Active) Cancel();
    const UiTree::Hit hit = UiTree::TopMost(input.Pointer);
    Component* press = FindTarget(hit.Object, Wants::Press);
    if (InputField* focused = InputField::Focused(); focused != nullptr && press != focused) InputField::EndEditing();
    s = Press{};
    s.PressTarget = press;
    s.DragTarget = FindTarget(hit.Object, Wants::Drag);
    s.OnCanvas = hit.OnCanvas;
    s.LastHit = hit.Object;
    s.PressPosition = s.LastPosition = hit.CanvasPoint;
    s.Active = hit.Object != nullptr;
    s.ClickAllowed = true;
    PointerEvent e;
    e.Position = e.PressPosition = hit.CanvasPoint;
    Send(press, "pointer down", &PointerTarget::OnPointerDown, e);
}

void UiEvents::Move(const PointerEvent& e) {
    Press& s = State();
    const Vec2 moved = e.Position - s.PressPosition;
    if (!s.Dragging && s.DragTarget.Get() != nullptr && std::hypot(moved.x, moved.y) > kDragThreshold) {
        s.Dragging = true;
        // A press that turns into a drag of something else gives up its click.
        if (s.DragTarget.Get() != s.PressTarget.Get()) s.ClickAllowed = false;
        Send(s.DragTarget.Get(), "begin drag", &PointerTarget::OnBeginDrag, e);
    }
    if (s.Dragging && (e.Delta.x != 0.0f || e.Delta.y != 0.0f))
        Send(s.DragTarget.Get(), "drag", &PointerTarget::OnDrag, e);
}

void UiEvents::Up(const InputState& input, PointerEvent e) {
    Press& s = State();
    if (Component* press = s.PressTarget.Get()) {
        e.Inside = FindTarget(UiTree::TopMost(input.Pointer).Object, Wants::Press) == press;
        Send(press, "pointer up", &PointerTarget::OnPointerUp, e);
        if (e.Inside && s.ClickAllowed && Live(s.PressTarget)) Send(press, "click", &PointerTarget::OnPointerClick, e);
    }
    if (s.Dragging) Send(s.DragTarget.Get(), "end drag", &PointerTarget::OnEndDrag, e);
    End();
}

}  // namespace engine
