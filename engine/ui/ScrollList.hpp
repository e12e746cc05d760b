#pragma once
// ScrollList: a vertical list that the player drags or scrolls with the wheel, showing its content
// only inside its own box. With "stackChildren" the content's active children are laid out top
// to bottom (rows copied from one prefab need no positions) and the content takes their height.
// Scene settings: "content" (the moving object, a UiRect), "stackChildren", "spacing",
// "paddingTop", "paddingBottom", "inertia", "wheelStep" (canvas units per wheel notch). The content
// hangs from the top of the list: anchors (0, 0) to (1, 0), pivot (0.5, 0).
#include "engine/Component.hpp"
#include "engine/Ref.hpp"
#include "engine/ui/PointerTarget.hpp"

namespace engine {

class ScrollList : public Component, public PointerTarget {
public:
    // Distance the content is scrolled down from its top, in canvas units.
    [[nodiscard]] float ScrollOffset() const { return m_offset; }
    [[nodiscard]] float MaxScroll() const;
    void ScrollTo(float offset);
    // 1 at the top, 0 at the bottom.
    [[nodiscard]] float NormalizedPosition() const;
    void SetNormalizedPosition(float position);
    // Lays out the rows and moves the content now (otherwise it happens before drawing).
    void Refresh();

    [[nodiscard]] bool TakesPress() const override { return false; }
    [[nodiscard]] bool TakesDrag() const override { return true; }
    [[nodiscard]] bool TakesScroll() const override { return true; }
    void OnBeginDrag(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void OnEndDrag(const PointerEvent& e) override;
    void OnScroll(const PointerEvent& e) override;

    void Serialize(Fields& f) override;

protected:
    void OnUpdate(float dt) override;
    void OnLateUpdate(float dt) override;
    void OnDisable() override;

private:
    [[nodiscard]] float ContentHeight() const;
    void Stack();
    void Place();

    Ref<GameObject> m_content;
    bool m_stackChildren = false;
    float m_spacing = 0;
    float m_paddingTop = 0;
    float m_paddingBottom = 0;
    bool m_inertia = true;
    float m_wheelStep = 120;
    float m_offset = 0;
    float m_velocity = 0;  // canvas units per second
    bool m_dragging = false;
};

}  // namespace engine
