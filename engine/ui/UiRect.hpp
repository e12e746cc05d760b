#pragma once
// UiRect: the box of a widget on its canvas. Canvas units, y down: anchors and pivot (0, 0) are the
// parent's top-left corner, (1, 1) its bottom-right. The object's local position is the offset of
// its pivot from its anchor point; size is added to the span between the anchors (with both anchors
// equal it is the plain size). The local scale scales the box about its pivot, children included.
// An object under a canvas without a UiRect fills its parent.
#include "engine/Component.hpp"
#include "engine/Math.hpp"

namespace engine {

class UiRect : public Component {
public:
    [[nodiscard]] Vec2 AnchorMin() const { return m_anchorMin; }
    [[nodiscard]] Vec2 AnchorMax() const { return m_anchorMax; }
    [[nodiscard]] Vec2 Pivot() const { return m_pivot; }
    [[nodiscard]] Vec2 Size() const { return m_size; }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 pivot) { m_pivot = pivot; }
    void SetSize(Vec2 size) { m_size = size; }
    // Offset of the pivot from the anchor point (the object's local position).
    [[nodiscard]] Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);

    // The box in its canvas's coordinates, with the scales of the chain applied.
    [[nodiscard]] Rect CanvasRect() const;
    // The box of any object under a canvas (its UiRect's, else its parent's), and the scale that
    // applies to what it draws.
    [[nodiscard]] static Rect RectOf(const GameObject& object, float* scale = nullptr);
    // The box of an object inside its parent's box (parentScale: the scale applying to the parent).
    [[nodiscard]] static Rect Place(const GameObject& object, const Rect& parent, float parentScale, float& scale);

    void Serialize(Fields& f) override;

private:
    Vec2 m_anchorMin{0.5f, 0.5f};
    Vec2 m_anchorMax{0.5f, 0.5f};
    Vec2 m_pivot{0.5f, 0.5f};
    Vec2 m_size{100, 100};
};

}  // namespace engine
