/*
 * Draws a sprite or plain colour by gathering the widget's settings into an ImageMeshInput,
 * letting BuildImageMesh make the triangles and passing them on through UiDraw::Add. Setters and
 * Serialize only store values; the mesh is built anew on each Draw, so a change shows the next
 * time the widget is drawn.
 */
#include "engine/ui/Image.hpp"

#include "engine/ComponentRegistry.hpp"
#include "engine/Fields.hpp"
#include "engine/Log.hpp"
#include "engine/render/Textures.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

namespace engine {

VELMIRE_COMPONENT(Image)

namespace {

// Carries an enum through the fields as text. The position in names is the enum's value, so the
// arrays below must follow the enumerators' order: "top" is found at 2 and becomes
// FillOrigin::Top. An unknown name logs a warning and leaves the value as it was.
template <class E, size_t N>
void EnumSetting(Fields& f, std::string_view key, E& value, const std::array<std::string_view, N>& names) {
    std::string text(names[static_cast<size_t>(value)]);
    f(key, text);
    if (!f.Reading()) return;
    for (size_t i = 0; i < N; ++i)
        if (names[i] == text) {
            value = static_cast<E>(i);
            return;
        }
    Log::Warn("image: unknown {} '{}'", key, text);
}

constexpr std::array<std::string_view, 3> kTypes{"simple", "sliced", "filled"};
constexpr std::array<std::string_view, 3> kMethods{"horizontal", "vertical", "radial"};
constexpr std::array<std::string_view, 4> kOrigins{"bottom", "right", "top", "left"};

}  // namespace

void Image::SetSprite(std::string sprite) {
    m_sprite = std::move(sprite);
}

void Image::SetFillAmount(float amount) {
    // A cooldown worked out as 0 / 0 shows empty.
    m_fillAmount = std::isfinite(amount) ? std::clamp(amount, 0.0f, 1.0f) : 0.0f;
}

// Also switches the image to Filled; the fill amount stays as it is.
void Image::SetFill(FillMethod method, FillOrigin origin, bool clockwise) {
    m_type = ImageType::Filled;
    m_fillMethod = method;
    m_fillOrigin = origin;
    m_fillClockwise = clockwise;
}

void Image::SetBorder(float left, float top, float right, float bottom) {
    m_border = {left, top, right, bottom};
}

void Image::Draw(const UiDraw& draw, const Rect& box) {
    const TextureId texture = m_sprite.empty() ? 0 : Textures::Sprite(m_sprite);
    ImageMeshInput in;
    in.Box = box;
    in.Tint = DrawColor();
    in.Type = m_type;
    in.Method = m_fillMethod;
    in.Origin = m_fillOrigin;
    in.Amount = m_fillAmount;
    in.Clockwise = m_fillClockwise;
    // The border is a list read from settings and may hold fewer or more than four numbers:
    // missing ones stay 0, extra ones are ignored.
    for (size_t i = 0; i < 4 && i < m_border.size(); ++i) in.Border[i] = m_border[i];
    in.BorderScale = m_borderScale;
    // Otherwise the sizes stay 0, which skips the aspect step below.
    if (texture != 0 && (m_type == ImageType::Sliced || m_preserveAspect)) {
        in.TextureWidth = Textures::Width(texture);
        in.TextureHeight = Textures::Height(texture);
    }
    // Fits the sprite inside the box, centred. A square sprite in a box 200 by 100 has aspect 1
    // against 2, so the width becomes 100 and x moves right by 50.
    if (m_preserveAspect && in.TextureWidth > 0 && in.TextureHeight > 0) {
        const float aspect = static_cast<float>(in.TextureWidth) / in.TextureHeight;
        if (box.w / box.h > aspect)
            in.Box = {box.x + (box.w - box.h * aspect) * 0.5f, box.y, box.h * aspect, box.h};
        else
            in.Box = {box.x, box.y + (box.h - box.w / aspect) * 0.5f, box.w, box.w / aspect};
    }
    // BuildImageMesh appends, so the last draw's vertices must go first; the vector is a member so
    // that its memory is reused.
    m_scratch.clear();
    BuildImageMesh(in, m_scratch);
    draw.Add(m_scratch, texture);
}

void Image::Serialize(Fields& f) {
    Graphic::Serialize(f);
    f("sprite", m_sprite);
    EnumSetting(f, "imageType", m_type, kTypes);
    EnumSetting(f, "fillMethod", m_fillMethod, kMethods);
    EnumSetting(f, "fillOrigin", m_fillOrigin, kOrigins);
    f("fillAmount", m_fillAmount);
    m_fillAmount = std::clamp(m_fillAmount, 0.0f, 1.0f);
    f("fillClockwise", m_fillClockwise);
    f("border", m_border);
    f("borderScale", m_borderScale);
    f("preserveAspect", m_preserveAspect);
}

}  // namespace engine
