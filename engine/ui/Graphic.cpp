/*
 * Maps a widget's canvas-space triangles into draw-list space and works out the colour a graphic
 * draws with. A Draw override tints its vertices with DrawColor and hands them to UiDraw::Add.
 */
#include "engine/ui/Graphic.hpp"

#include "engine/Fields.hpp"
#include "engine/ui/Canvas.hpp"

namespace engine {

// Positions are mapped in place, so the caller has to rebuild the vertices before adding them
// again.
void UiDraw::Add(std::vector<Vertex>& vertices, TextureId texture) const {
    if (vertices.empty()) return;
    const bool world = Target->WorldSpace();
    for (Vertex& v : vertices)
        v.Position =
            world ? Target->ToDrawSpace(v.Position) : Vec2{v.Position.x * ScreenFactor, v.Position.y * ScreenFactor};
    const DrawSpace space = world ? DrawSpace::World : DrawSpace::Screen;
    List->AddTriangles(vertices, texture, SortingOrder, space);
}

// Channels multiply: a red of 0.5 under a state tint of 0.78 draws as 0.39.
Color Graphic::DrawColor() const {
    return Color{m_color.r * m_stateTint.r, m_color.g * m_stateTint.g, m_color.b * m_stateTint.b,
                 m_color.a * m_stateTint.a};
}

void Graphic::Serialize(Fields& f) {
    f("color", m_color);
    f("raycastTarget", m_raycastTarget);
}

}  // namespace engine
