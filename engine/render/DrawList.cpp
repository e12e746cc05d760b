/*
 * Collects a frame's triangles in one shared vertex array, with a list of commands that each cover
 * a range of it. The quad-shaped calls build four corners and go through AddQuad to Append, which
 * drops empty runs, merges matching ones and stamps new commands with the current clip and a
 * sequence number. A clip has to be pushed before the drawing it limits, since a command copies
 * the clip in force when it is made. Sorted orders pointers and leaves the commands and vertices
 * where they are.
 */
#include "engine/render/DrawList.hpp"

#include "engine/render/Textures.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float kDegreesToRadians = std::numbers::pi_v<float> / 180.0f;

Rect Intersect(const Rect& a, const Rect& b) {
    const float left = std::max(a.x, b.x);
    const float top = std::max(a.y, b.y);
    const float right = std::min(a.x + a.w, b.x + b.w);
    const float bottom = std::min(a.y + a.h, b.y + b.h);
    return Rect{left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
}

}  // namespace

DrawList& DrawList::Current() {
    static DrawList list;
    return list;
}

void DrawList::AddTriangles(std::span<const Vertex> vertices, int sortingOrder, DrawSpace space) {
    Append(vertices, 0, sortingOrder, space);
}

void DrawList::AddTriangles(std::span<const Vertex> vertices, TextureId texture, int sortingOrder, DrawSpace space) {
    Append(vertices, texture, sortingOrder, space);
}

void DrawList::AddSprite(std::string_view sprite, Rect rect, float rotationDegrees, Color tint, int sortingOrder,
                         DrawSpace space) {
    const TextureId texture = Textures::Sprite(sprite);
    // v = 0 is the top row of the image: the larger y in world space, the smaller on screen.
    const bool yUp = space == DrawSpace::World;
    const float top = yUp ? rect.y + rect.h : rect.y;
    const float bottom = yUp ? rect.y : rect.y + rect.h;
    Vertex corners[4] = {
        {{rect.x, top}, tint, {0, 0}},
        {{rect.x + rect.w, top}, tint, {1, 0}},
        {{rect.x + rect.w, bottom}, tint, {1, 1}},
        {{rect.x, bottom}, tint, {0, 1}},
    };
    if (rotationDegrees != 0.0f) {
        // A positive angle turns counter-clockwise with y up but clockwise with y down, so the
        // sign flips in screen space. There 90 degrees takes a corner offset of (1, 0) to (0, -1),
        // which is above the centre.
        const float angle = rotationDegrees * kDegreesToRadians * (yUp ? 1.0f : -1.0f);
        const float c = std::cos(angle);
        const float s = std::sin(angle);
        const float cx = rect.x + rect.w * 0.5f;
        const float cy = rect.y + rect.h * 0.5f;
        for (Vertex& v : corners) {
            const float dx = v.Position.x - cx;
            const float dy = v.Position.y - cy;
            v.Position = {cx + c * dx - s * dy, cy + s * dx + c * dy};
        }
    }
    AddQuad(corners, texture, sortingOrder, space);
}

void DrawList::AddTexture(TextureId texture, Rect rect, Rect uv, Color tint, int sortingOrder, DrawSpace space) {
    // uv.w and uv.h are divisors below, so they must be positive. A negative rect size passes and
    // mirrors the picture.
    if (uv.w <= 0.0f || uv.h <= 0.0f || rect.w == 0.0f || rect.h == 0.0f) return;
    const bool yUp = space == DrawSpace::World;
    // Split the window at whole texture repeats so every piece maps into 0..1.
    for (float u0 = uv.x; u0 < uv.x + uv.w - 1e-6f;) {
        // With uv.x 0.5 and uv.w 1 over a rect 100 wide at x 0, the first piece covers x 0..50
        // with u 0.5..1 and the second x 50..100 with u 0..0.5. Negative offsets work too: from u0
        // -0.25 a piece runs to 0 at most and starts at 0.75 in the texture.
        const float uEnd = std::min(uv.x + uv.w, std::floor(u0) + 1.0f);
        for (float v0 = uv.y; v0 < uv.y + uv.h - 1e-6f;) {
            const float vEnd = std::min(uv.y + uv.h, std::floor(v0) + 1.0f);
            const float left = rect.x + rect.w * (u0 - uv.x) / uv.w;
            const float right = rect.x + rect.w * (uEnd - uv.x) / uv.w;
            const float fromTop0 = rect.h * (v0 - uv.y) / uv.h;
            const float fromTop1 = rect.h * (vEnd - uv.y) / uv.h;
            const float top = yUp ? rect.y + rect.h - fromTop0 : rect.y + fromTop0;
            const float bottom = yUp ? rect.y + rect.h - fromTop1 : rect.y + fromTop1;
            const float su0 = u0 - std::floor(u0);
            // Adding the piece's length keeps the far edge at 1 when the piece ends on a whole
            // repeat; the fraction of uEnd itself would be 0 there.
            const float su1 = su0 + (uEnd - u0);
            const float sv0 = v0 - std::floor(v0);
            const float sv1 = sv0 + (vEnd - v0);
            const Vertex corners[4] = {
                {{left, top}, tint, {su0, sv0}},
                {{right, top}, tint, {su1, sv0}},
                {{right, bottom}, tint, {su1, sv1}},
                {{left, bottom}, tint, {su0, sv1}},
            };
            AddQuad(corners, texture, sortingOrder, space);
            v0 = vEnd;
        }
        u0 = uEnd;
    }
}

void DrawList::AddRect(Rect rect, Color color, int sortingOrder, DrawSpace space) {
    const Vertex corners[4] = {
        {{rect.x, rect.y}, color, {0, 0}},
        {{rect.x + rect.w, rect.y}, color, {1, 0}},
        {{rect.x + rect.w, rect.y + rect.h}, color, {1, 1}},
        {{rect.x, rect.y + rect.h}, color, {0, 1}},
    };
    AddQuad(corners, 0, sortingOrder, space);
}

// Stores the intersection with the enclosing clip, so the top of the stack is the whole effective
// clip and Append need not look further down. Commands already made keep their copy after a pop.
void DrawList::PushClip(Rect canvasRect) {
    m_clips.push_back(m_clips.empty() ? canvasRect : Intersect(m_clips.back(), canvasRect));
}

void DrawList::PopClip() {
    if (!m_clips.empty()) m_clips.pop_back();
}

void DrawList::Clear() {
    m_commands.clear();
    m_vertices.clear();
    m_clips.clear();
    m_sequence = 0;
}

// The pointers lead into m_commands, so they hold only until the next command is added or the list
// is cleared. std::sort does not keep equal elements in order; the unique Sequence settles ties in
// favour of what was submitted first.
std::vector<const DrawCommand*> DrawList::Sorted() const {
    std::vector<const DrawCommand*> order;
    order.reserve(m_commands.size());
    for (const DrawCommand& command : m_commands) order.push_back(&command);
    std::sort(order.begin(), order.end(), [](const DrawCommand* a, const DrawCommand* b) {
        if (a->Space != b->Space) return a->Space == DrawSpace::World;
        if (a->SortingOrder != b->SortingOrder) return a->SortingOrder < b->SortingOrder;
        return a->Sequence < b->Sequence;
    });
    return order;
}

void DrawList::Append(std::span<const Vertex> vertices, TextureId texture, int sortingOrder, DrawSpace space) {
    // Vertices that do not fill a whole triangle are dropped: 7 become 6, and 2 add nothing.
    const size_t count = vertices.size() - vertices.size() % 3;
    if (count == 0) return;
    const bool clipped = space == DrawSpace::Screen && !m_clips.empty();
    const Rect clip = clipped ? m_clips.back() : Rect{};
    if (clipped && (clip.w <= 0.0f || clip.h <= 0.0f)) return;

    // Runs that share everything with the last command join it: fewer draw calls, same order.
    if (!m_commands.empty()) {
        DrawCommand& last = m_commands.back();
        const bool sameClip = last.Clipped == clipped && (!clipped || (last.Clip.x == clip.x && last.Clip.y == clip.y &&
                                                                       last.Clip.w == clip.w && last.Clip.h == clip.h));
        // Only the newest command may grow, and only while its vertices end the array, because a
        // command is one unbroken range. Two runs with texture 1 and one with texture 2 between
        // them stay three commands, which keeps the overlap right.
        if (last.Space == space && last.SortingOrder == sortingOrder && last.Texture == texture && sameClip &&
            last.FirstVertex + last.VertexCount == m_vertices.size()) {
            m_vertices.insert(m_vertices.end(), vertices.begin(), vertices.begin() + count);
            last.VertexCount += static_cast<uint32_t>(count);
            return;
        }
    }
    DrawCommand command;
    command.Space = space;
    command.SortingOrder = sortingOrder;
    command.Sequence = m_sequence++;
    command.Texture = texture;
    command.FirstVertex = static_cast<uint32_t>(m_vertices.size());
    command.VertexCount = static_cast<uint32_t>(count);
    command.Clipped = clipped;
    command.Clip = clip;
    m_commands.push_back(command);
    m_vertices.insert(m_vertices.end(), vertices.begin(), vertices.begin() + count);
}

// The two triangles share the diagonal from corner 0 to corner 2, so the corners must follow the
// outline in order; crossed corners would not fill the rectangle.
void DrawList::AddQuad(const Vertex (&corners)[4], TextureId texture, int sortingOrder, DrawSpace space) {
    const Vertex triangles[6] = {corners[0], corners[1], corners[2], corners[0], corners[2], corners[3]};
    Append(triangles, texture, sortingOrder, space);
}

}  // namespace engine
