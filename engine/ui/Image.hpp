#pragma once
// Image: a sprite (or a plain colour without one) in its box: simple, nine-sliced for panels, or
// filled by an amount (horizontal, vertical, radial for cooldowns).
// Scene settings: "sprite", "color", "imageType" ("simple" | "sliced" | "filled"), "fillMethod"
// ("horizontal" | "vertical" | "radial"), "fillOrigin" ("left" | "right" | "top" | "bottom"),
// "fillAmount", "fillClockwise", "border" [left, top, right, bottom] in sprite pixels,
// "borderScale", "preserveAspect", "raycastTarget".
#include "engine/ui/Graphic.hpp"
#include "engine/ui/ImageMesh.hpp"

#include <string>

namespace engine {

class Image : public Graphic {
public:
    [[nodiscard]] const std::string& Sprite() const { return m_sprite; }
    void SetSprite(std::string sprite);
    [[nodiscard]] float FillAmount() const { return m_fillAmount; }
    void SetFillAmount(float amount);  // kept within 0..1
    void SetType(ImageType type) { m_type = type; }
    void SetFill(FillMethod method, FillOrigin origin, bool clockwise = true);
    void SetBorder(float left, float top, float right, float bottom);

    void Draw(const UiDraw& draw, const Rect& box) override;
    void Serialize(Fields& f) override;

private:
    std::string m_sprite;
    ImageType m_type = ImageType::Simple;
    FillMethod m_fillMethod = FillMethod::Horizontal;
    FillOrigin m_fillOrigin = FillOrigin::Left;
    float m_fillAmount = 1.0f;
    bool m_fillClockwise = true;
    std::vector<float> m_border{0, 0, 0, 0};
    float m_borderScale = 1.0f;
    bool m_preserveAspect = false;
    std::vector<Vertex> m_scratch;
};

}  // namespace engine
