#pragma once
// Graphic: a widget that draws (Image, Text). Its colour tints it; with RaycastTarget it catches
// the pointer inside its box, so what lies under it does not get it.
#include "engine/Component.hpp"
#include "engine/render/DrawList.hpp"

#include <vector>

namespace engine {

class Canvas;

// Where a widget tree is being drawn this frame.
struct UiDraw {
    const Canvas* Target = nullptr;
    DrawList* List = nullptr;
    int SortingOrder = 0;
    float PixelScale = 1.0f;    // screen pixels per canvas unit of the canvas
    float Scale = 1.0f;         // the widget's scale (sizes such as the font size follow it)
    float ScreenFactor = 1.0f;  // screen canvases: draw-list units per canvas unit
    // Maps canvas-space vertices to the draw list's space and adds them.
    void Add(std::vector<Vertex>& canvasVertices, TextureId texture) const;
};

class Graphic : public Component {
public:
    [[nodiscard]] Color GetColor() const { return m_color; }
    void SetColor(Color color) { m_color = color; }
    [[nodiscard]] bool RaycastTarget() const { return m_raycastTarget; }
    void SetRaycastTarget(bool on) { m_raycastTarget = on; }
    // The tint a selectable puts over the colour (pressed, disabled).
    void SetStateTint(Color tint) { m_stateTint = tint; }

    // Draws into box (canvas coordinates).
    virtual void Draw(const UiDraw& draw, const Rect& box) = 0;

    void Serialize(Fields& f) override;

protected:
    [[nodiscard]] Color DrawColor() const;

private:
    Color m_color{1, 1, 1, 1};
    Color m_stateTint{1, 1, 1, 1};
    bool m_raycastTarget = true;
};

}  // namespace engine
