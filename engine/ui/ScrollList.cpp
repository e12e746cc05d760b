/*
 * Scrolls a content object by moving its UiRect inside the list's own box. Drag, wheel and
 * coasting all go through ScrollTo, which clamps m_offset and lets Place apply it. Each late
 * update stacks the rows again and clamps again, so rows that were added, removed or hidden are
 * picked up without a call from outside.
 */
#include "engine/ui/ScrollList.hpp"

#include "engine/ComponentRegistry.hpp"
#include "engine/Engine.hpp"
#include "engine/Fields.hpp"
#include "engine/GameObject.hpp"
#include "engine/ui/UiRect.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

VELMIRE_COMPONENT(ScrollList)

namespace {

constexpr float kDeceleration = 0.135f;  // share of the speed left after one second of coasting
constexpr float kStopSpeed = 1.0f;       // canvas units per second

}  // namespace

float ScrollList::ContentHeight() const {
    const GameObject* content = m_content.Get();
    if (content == nullptr) return 0;
    return UiRect::RectOf(*content).h;
}

// Content of 500 in a box of 300 can scroll by 200; content shorter than the box gives 0, which
// pins it to the top.
float ScrollList::MaxScroll() const {
    return std::max(0.0f, ContentHeight() - UiRect::RectOf(GetGameObject()).h);
}

void ScrollList::ScrollTo(float offset) {
    m_offset = std::clamp(offset, 0.0f, MaxScroll());
    Place();
}

// With nothing to scroll the list reports 1, the top, and avoids dividing by 0.
float ScrollList::NormalizedPosition() const {
    const float max = MaxScroll();
    return max <= 0.0f ? 1.0f : 1.0f - m_offset / max;
}

void ScrollList::SetNormalizedPosition(float position) {
    ScrollTo((1.0f - std::clamp(position, 0.0f, 1.0f)) * MaxScroll());
}

// Stacking comes first because it sets the content's height, and with it the limit that the old
// offset is clamped to.
void ScrollList::Refresh() {
    Stack();
    ScrollTo(m_offset);
}

void ScrollList::OnBeginDrag(const PointerEvent&) {
    m_dragging = true;
    m_velocity = 0;
}

// The content follows the pointer: moving up by 12 (Delta.y of -12) adds 12 to the offset. In a
// frame of 0.016 s that leaves a speed of 750, which OnUpdate carries on with after the release.
void ScrollList::OnDrag(const PointerEvent& e) {
    ScrollTo(m_offset - e.Delta.y);
    const float dt = Engine::Current().DeltaTime();
    if (dt > 0) m_velocity = -e.Delta.y / dt;
}

void ScrollList::OnEndDrag(const PointerEvent&) {
    m_dragging = false;
    if (!m_inertia) m_velocity = 0;
}

void ScrollList::OnScroll(const PointerEvent& e) {
    m_velocity = 0;
    ScrollTo(m_offset - e.Wheel * m_wheelStep);
}

// Raising the factor to dt makes the slowdown independent of the frame rate: a speed of 1000 falls
// to about 367 after half a second, however many frames that takes. Reaching either end stops the
// coasting.
void ScrollList::OnUpdate(float dt) {
    if (m_dragging || m_velocity == 0.0f) return;
    ScrollTo(m_offset + m_velocity * dt);
    m_velocity *= std::pow(kDeceleration, dt);
    if (std::abs(m_velocity) < kStopSpeed || m_offset <= 0.0f || m_offset >= MaxScroll()) m_velocity = 0;
}

void ScrollList::OnLateUpdate(float) {
    Refresh();
}

void ScrollList::OnDisable() {
    m_dragging = false;
    m_velocity = 0;
}

// Rows of 40 and 60 with top padding 10 and spacing 5 land at 10 and 55; the content ends at 115
// plus the bottom padding. Inactive children and those without a UiRect take no room.
void ScrollList::Stack() {
    GameObject* content = m_content.Get();
    if (content == nullptr || !m_stackChildren) return;
    float y = m_paddingTop;
    bool any = false;
    for (GameObject* child : content->Children()) {
        if (!child->ActiveSelf()) continue;
        auto* row = child->GetComponent<UiRect>();
        if (row == nullptr) continue;
        // Top anchors and a top pivot make the anchored y the distance from the content's top
        // edge; the horizontal settings are kept.
        row->SetAnchors({row->AnchorMin().x, 0}, {row->AnchorMax().x, 0});
        row->SetPivot({row->Pivot().x, 0});
        row->SetAnchoredPosition({row->AnchoredPosition().x, y});
        y += row->Size().y * child->GetTransform().LocalScale().y + m_spacing;
        any = true;
    }
    // Takes back the spacing added after the last row; without rows none was added.
    if (any) y -= m_spacing;
    if (auto* rect = content->GetComponent<UiRect>()) rect->SetSize({rect->Size().x, y + m_paddingBottom});
}

// The offset is negated because scrolling down moves the content up.
void ScrollList::Place() {
    GameObject* content = m_content.Get();
    if (content == nullptr) return;
    if (auto* rect = content->GetComponent<UiRect>())
        rect->SetAnchoredPosition({rect->AnchoredPosition().x, -m_offset});
}

void ScrollList::Serialize(Fields& f) {
    f("content", m_content);
    f("stackChildren", m_stackChildren);
    f("spacing", m_spacing);
    f("paddingTop", m_paddingTop);
    f("paddingBottom", m_paddingBottom);
    f("inertia", m_inertia);
    f("wheelStep", m_wheelStep);
}

}  // namespace engine
