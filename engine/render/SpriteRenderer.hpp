#pragma once
// SpriteRenderer: a sprite in the field at its object's place (position, z rotation, scale; a
// negative scale mirrors it). The texture offset and tiling pick the part of the texture shown and
// repeat it, which scrolls backdrop layers. Scene settings: "sprite", "color", "size" (world
// units), "pivot" ((0, 0) bottom-left), "sortingOrder", "offset", "tiling".
#include "engine/Component.hpp"
#include "engine/render/DrawList.hpp"

#include <string>
#include <vector>

namespace engine {

class SpriteRenderer : public Component {
public:
    ~SpriteRenderer() override;
    [[nodiscard]] const std::string& Sprite() const { return m_sprite; }
    void SetSprite(std::string sprite) { m_sprite = std::move(sprite); }
    [[nodiscard]] Color GetColor() const { return m_color; }
    void SetColor(Color color) { m_color = color; }
    [[nodiscard]] Vec2 Size() const { return m_size; }
    void SetSize(Vec2 size) { m_size = size; }
    [[nodiscard]] int SortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }
    [[nodiscard]] Vec2 TextureOffset() const { return m_offset; }
    void SetTextureOffset(Vec2 offset) { m_offset = offset; }
    void SetTiling(Vec2 tiling) { m_tiling = tiling; }

    void Draw(DrawList& list) const;
    // Every enabled sprite renderer, in the order it was enabled.
    [[nodiscard]] static const std::vector<SpriteRenderer*>& All();

    void Serialize(Fields& f) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::string m_sprite;
    Color m_color{1, 1, 1, 1};
    Vec2 m_size{1, 1};
    Vec2 m_pivot{0.5f, 0.5f};
    int m_sortingOrder = 0;
    Vec2 m_offset{0, 0};
    Vec2 m_tiling{1, 1};
};

}  // namespace engine
