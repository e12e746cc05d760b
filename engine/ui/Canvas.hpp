#pragma once
// Canvas: the root of a widget tree. A screen canvas covers the screen (its CanvasScaler, if any,
// fits it; otherwise it keeps the reference width) and draws over the field; canvases draw by
// sorting order. A world canvas (monster bars) lies in the field at its object's position, one
// canvas unit being its scale in world units. A canvas inside another draws on its own.
#include "engine/Component.hpp"
#include "engine/render/DrawList.hpp"

#include <vector>

namespace engine {

class Canvas : public Component {
public:
    ~Canvas() override;
    [[nodiscard]] int SortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }
    [[nodiscard]] bool WorldSpace() const { return m_worldSpace; }

    // The canvas's own box: the fitted screen for a screen canvas, its size for a world canvas.
    [[nodiscard]] Rect CanvasRect() const;
    // Screen canvases: how many draw-list screen units (the reference-width fit) one canvas unit is.
    [[nodiscard]] float ScreenFactor() const;
    // Pixels of the screen per canvas unit (text is rasterised at this size).
    [[nodiscard]] float PixelScale() const;
    // Canvas point to draw-list coordinates (screen units, or world units for a world canvas).
    [[nodiscard]] Vec2 ToDrawSpace(Vec2 canvasPoint) const;

    // Every enabled canvas, in the order it was enabled.
    [[nodiscard]] static const std::vector<Canvas*>& All();

    void Serialize(Fields& f) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    int m_sortingOrder = 0;
    bool m_worldSpace = false;
    Vec2 m_worldSize{100, 100};  // canvas units of a world canvas
};

}  // namespace engine
