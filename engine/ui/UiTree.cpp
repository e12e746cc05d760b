#include "engine/ui/UiTree.hpp"

#include "engine/GameObject.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/ScrollList.hpp"
#include "engine/ui/Selectable.hpp"
#include "engine/ui/UiRect.hpp"

#include <algorithm>

namespace engine {

namespace {

bool Clips(const GameObject& object) {
    const auto* list = object.GetComponent<ScrollList>();
    return list != nullptr && list->Enabled();
}

bool IsOtherCanvas(const GameObject& object, const Canvas& canvas) {
    const auto* own = object.GetComponent<Canvas>();
    return own != nullptr && own != &canvas;
}

// A pressed widget shrinks about its centre, children and all.
void ApplyPress(const GameObject& object, Rect& box, float& scale) {
    const auto* selectable = object.GetComponent<Selectable>();
    if (selectable == nullptr || !selectable->IsPressed()) return;
    const float k = selectable->PressScale();
    box = Rect{box.x + box.w * (1 - k) * 0.5f, box.y + box.h * (1 - k) * 0.5f, box.w * k, box.h * k};
    scale *= k;
}

void DrawObject(GameObject& object, Rect box, float scale, UiDraw& draw, const Canvas& canvas) {
    ApplyPress(object, box, scale);
    for (const auto& component : object.Components())
        if (auto* graphic = dynamic_cast<Graphic*>(component.get()); graphic != nullptr && graphic->Enabled()) {
            draw.Scale = scale;
            graphic->Draw(draw, box);
        }
    const bool clip = !canvas.WorldSpace() && Clips(object);
    if (clip) {
        const float k = draw.ScreenFactor;
        draw.List->PushClip({box.x * k, box.y * k, box.w * k, box.h * k});
    }
    for (GameObject* child : object.Children()) {
        if (!child->ActiveInHierarchy() || IsOtherCanvas(*child, canvas)) continue;
        float childScale = scale;
        const Rect childBox = UiRect::Place(*child, box, scale, childScale);
        DrawObject(*child, childBox, childScale, draw, canvas);
    }
    if (clip) draw.List->PopClip();
}

GameObject* HitObject(GameObject& object, const Rect& box, float scale, Vec2 p, const Canvas& canvas) {
    const bool inside = box.Contains(p);
    if (!Clips(object) || inside) {
        const auto& children = object.Children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            GameObject* child = *it;
            if (!child->ActiveInHierarchy() || IsOtherCanvas(*child, canvas)) continue;
            float childScale = scale;
            const Rect childBox = UiRect::Place(*child, box, scale, childScale);
            if (GameObject* hit = HitObject(*child, childBox, childScale, p, canvas)) return hit;
        }
    }
    if (!inside) return nullptr;
    for (const auto& component : object.Components())
        if (auto* graphic = dynamic_cast<Graphic*>(component.get());
            graphic != nullptr && graphic->Enabled() && graphic->RaycastTarget())
            return &object;
    return nullptr;
}

}  // namespace

std::vector<Canvas*> UiTree::DrawOrder() {
    std::vector<Canvas*> order;
    for (Canvas* canvas : Canvas::All())
        if (canvas->IsActiveAndEnabled()) order.push_back(canvas);
    std::stable_sort(order.begin(), order.end(),
                     [](const Canvas* a, const Canvas* b) { return a->SortingOrder() < b->SortingOrder(); });
    return order;
}

void UiTree::Draw(Canvas& canvas, DrawList& list) {
    UiDraw draw;
    draw.Target = &canvas;
    draw.List = &list;
    draw.SortingOrder = canvas.SortingOrder();
    draw.PixelScale = canvas.PixelScale();
    draw.ScreenFactor = canvas.WorldSpace() ? 1.0f : canvas.ScreenFactor();
    DrawObject(canvas.GetGameObject(), canvas.CanvasRect(), 1.0f, draw, canvas);
}

void UiTree::DrawAll(DrawList& list) {
    for (Canvas* canvas : DrawOrder()) Draw(*canvas, list);
}

UiTree::Hit UiTree::TopMost(Vec2 point) {
    const std::vector<Canvas*> order = DrawOrder();
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        Canvas& canvas = **it;
        if (canvas.WorldSpace()) continue;
        const float k = canvas.ScreenFactor();
        const Vec2 p{point.x / k, point.y / k};
        if (GameObject* object = HitObject(canvas.GetGameObject(), canvas.CanvasRect(), 1.0f, p, canvas))
            return Hit{object, &canvas, p};
    }
    return {};
}

bool UiTree::IsWithin(const GameObject* object, const GameObject* target) {
    for (; object != nullptr; object = object->Parent())
        if (object == target) return true;
    return false;
}

}  // namespace engine
