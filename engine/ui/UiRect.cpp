#include "engine/ui/UiRect.hpp"

#include "engine/ComponentRegistry.hpp"
#include "engine/Fields.hpp"
#include "engine/GameObject.hpp"
#include "engine/ui/Canvas.hpp"

namespace engine {

VELMIRE_COMPONENT(UiRect)

void UiRect::SetAnchors(Vec2 min, Vec2 max) {
    m_anchorMin = min;
    m_anchorMax = max;
}

Vec2 UiRect::AnchoredPosition() const {
    const Vec3 p = GetTransform().LocalPosition();
    return {p.x, p.y};
}

void UiRect::SetAnchoredPosition(Vec2 position) {
    const Vec3 p = GetTransform().LocalPosition();
    GetTransform().SetLocalPosition({position.x, position.y, p.z});
}

Rect UiRect::CanvasRect() const {
    return RectOf(GetGameObject());
}

Rect UiRect::RectOf(const GameObject& object, float* scale) {
    const Canvas* canvas = object.GetComponent<Canvas>();
    const GameObject* parent = object.Parent();
    if (canvas != nullptr || parent == nullptr) {
        if (scale != nullptr) *scale = 1.0f;
        return canvas != nullptr ? canvas->CanvasRect() : Rect{};
    }
    float parentScale = 1.0f;
    const Rect p = RectOf(*parent, &parentScale);
    float own = 1.0f;
    const Rect box = Place(object, p, parentScale, own);
    if (scale != nullptr) *scale = own;
    return box;
}

Rect UiRect::Place(const GameObject& object, const Rect& p, float parentScale, float& scale) {
    const UiRect* self = object.GetComponent<UiRect>();
    if (self == nullptr) {
        scale = parentScale;
        return p;
    }
    const Vec3 local = object.GetTransform().LocalPosition();
    const Vec3 localScale = object.GetTransform().LocalScale();
    const float x0 = p.x + self->m_anchorMin.x * p.w;
    const float x1 = p.x + self->m_anchorMax.x * p.w;
    const float y0 = p.y + self->m_anchorMin.y * p.h;
    const float y1 = p.y + self->m_anchorMax.y * p.h;
    // Sizes and offsets are in the parent's scaled units.
    const float w = (x1 - x0) + self->m_size.x * parentScale;
    const float h = (y1 - y0) + self->m_size.y * parentScale;
    const float pivotX = x0 + (x1 - x0) * self->m_pivot.x + local.x * parentScale;
    const float pivotY = y0 + (y1 - y0) * self->m_pivot.y + local.y * parentScale;
    const float sx = localScale.x, sy = localScale.y;
    scale = parentScale * sx;
    return Rect{pivotX - self->m_pivot.x * w * sx, pivotY - self->m_pivot.y * h * sy, w * sx, h * sy};
}

void UiRect::Serialize(Fields& f) {
    f("anchorMin", m_anchorMin);
    f("anchorMax", m_anchorMax);
    f("pivot", m_pivot);
    f("size", m_size);
}

}  // namespace engine
