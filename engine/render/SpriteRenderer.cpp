/*
 * Keeps enabled sprite components in a shared list and turns each one into draw-list geometry.
 * OnEnable adds the object; OnDisable, OnDestroy and the destructor all take it out through one
 * call. Draw changes no member: it builds a world rectangle from transform, size and pivot, then
 * emits either a tiled rectangle or, when rotated, two triangles.
 */
#include "engine/render/SpriteRenderer.hpp"

#include "engine/ComponentRegistry.hpp"
#include "engine/EnabledList.hpp"
#include "engine/Fields.hpp"
#include "engine/GameObject.hpp"
#include "engine/render/Textures.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

VELMIRE_COMPONENT(SpriteRenderer)

const std::vector<SpriteRenderer*>& SpriteRenderer::All() { return EnabledList<SpriteRenderer>::All(); }

void SpriteRenderer::OnEnable() {
    EnabledList<SpriteRenderer>::Add(this);
}

void SpriteRenderer::OnDisable() {
    EnabledList<SpriteRenderer>::Remove(this);
}

SpriteRenderer::~SpriteRenderer() {
    // Inside a destructor the virtual call resolves to this class's OnDisable, not to an override
    // further down. Remove can run more than once for one object.
    OnDisable();
}

void SpriteRenderer::OnDestroy() {
    OnDisable();
}

void SpriteRenderer::Draw(DrawList& list) const {
    if (m_color.a <= 0.0f) return;
    const Transform& t = GetTransform();
    const Vec3 position = t.Position();
    const Vec3 scale = t.LossyScale();
    const float w = m_size.x * scale.x, h = m_size.y * scale.y;
    if (w == 0.0f || h == 0.0f) return;
    const TextureId texture = m_sprite.empty() ? 0 : Textures::Sprite(m_sprite);
    const float rotation = t.WorldRotationZ();
    // With position.x 10, pivot 0.5 and w 4 the rectangle starts at 8. A mirrored w of -4 starts
    // at 12 and runs back to 8.
    const Rect rect{position.x - m_pivot.x * w, position.y - m_pivot.y * h, w, h};
    if (rotation == 0.0f) {
        list.AddTexture(texture, rect, {m_offset.x, m_offset.y, m_tiling.x, m_tiling.y}, m_color, m_sortingOrder,
                        DrawSpace::World);
        return;
    }
    // Rotated about the object's position; the texture shows once.
    const float a = rotation * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(a), s = std::sin(a);
    auto corner = [&](float lx, float ly, float u, float v) {
        const float dx = rect.x + lx - position.x, dy = rect.y + ly - position.y;
        return Vertex{{position.x + c * dx - s * dy, position.y + s * dx + c * dy}, m_color, {u, v}};
    };
    // World y grows upwards while v grows downwards, so the corners at height h take v = 0.
    const Vertex tl = corner(0, h, 0, 0), tr = corner(w, h, 1, 0), br = corner(w, 0, 1, 1), bl = corner(0, 0, 0, 1);
    const Vertex quad[6] = {tl, tr, br, tl, br, bl};
    list.AddTriangles(quad, texture, m_sortingOrder, DrawSpace::World);
}

void SpriteRenderer::Serialize(Fields& f) {
    f("sprite", m_sprite);
    f("color", m_color);
    f("size", m_size);
    f("pivot", m_pivot);
    f("sortingOrder", m_sortingOrder);
    f("offset", m_offset);
    f("tiling", m_tiling);
}

}  // namespace engine
