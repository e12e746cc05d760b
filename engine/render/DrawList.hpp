#pragma once
// DrawList: everything to be drawn this frame. Components and the skeletal runtime fill it; the
// renderer sorts it (world under screen, then by sorting order, then by submission) and draws it.
// World space: y up, units of the field camera. Screen space: canvas coordinates, 1080 x 1920
// reference, y down.
#include "engine/Math.hpp"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace engine {

enum class DrawSpace { World, Screen };

struct Vertex {
    Vec2 Position;
    Color Tint;
    Vec2 Uv;
};

// A texture known to the renderer: 0 draws plain colour; sprites and text images get ids from
// render/Textures.hpp.
using TextureId = uint32_t;

// One run of triangles sharing a texture, a clip and a place in the order.
struct DrawCommand {
    DrawSpace Space = DrawSpace::World;
    int SortingOrder = 0;
    uint32_t Sequence = 0;
    TextureId Texture = 0;
    uint32_t FirstVertex = 0;
    uint32_t VertexCount = 0;
    bool Clipped = false;
    Rect Clip{};  // canvas coordinates, only when Clipped
};

class DrawList {
public:
    static DrawList& Current();  // the list being filled this frame

    // Coloured triangles, three vertices each, already in world (or canvas) coordinates.
    void AddTriangles(std::span<const Vertex> vertices, int sortingOrder, DrawSpace space = DrawSpace::World);
    // Textured triangles; Uv in 0..1 of the texture.
    void AddTriangles(std::span<const Vertex> vertices, TextureId texture, int sortingOrder,
                      DrawSpace space = DrawSpace::World);
    // A sprite by asset name (assets/sprites/<name>.png) in an axis-aligned rect rotated by degrees
    // (counter-clockwise as seen) about its centre. rect.x, rect.y is the corner with the smallest
    // coordinates; a negative width or height mirrors the sprite.
    void AddSprite(std::string_view sprite, Rect rect, float rotationDegrees, Color tint, int sortingOrder,
                   DrawSpace space = DrawSpace::World);
    // A texture over a rect showing the uv window `uv` of it; a window past 0..1 repeats the
    // texture (scrolling backdrops).
    void AddTexture(TextureId texture, Rect rect, Rect uv, Color tint, int sortingOrder,
                    DrawSpace space = DrawSpace::World);
    // A plain rectangle.
    void AddRect(Rect rect, Color color, int sortingOrder, DrawSpace space = DrawSpace::World);

    // Screen-space clipping of what follows (nested clips intersect).
    void PushClip(Rect canvasRect);
    void PopClip();

    void Clear();
    [[nodiscard]] bool Empty() const { return m_commands.empty(); }
    [[nodiscard]] const std::vector<DrawCommand>& Commands() const { return m_commands; }
    [[nodiscard]] const std::vector<Vertex>& Vertices() const { return m_vertices; }
    // Commands in drawing order.
    [[nodiscard]] std::vector<const DrawCommand*> Sorted() const;

private:
    void Append(std::span<const Vertex> vertices, TextureId texture, int sortingOrder, DrawSpace space);
    void AddQuad(const Vertex (&corners)[4], TextureId texture, int sortingOrder, DrawSpace space);

    std::vector<DrawCommand> m_commands;
    std::vector<Vertex> m_vertices;
    std::vector<Rect> m_clips;
    uint32_t m_sequence = 0;
};

}  // namespace engine
