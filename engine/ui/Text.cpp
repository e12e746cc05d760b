#include "engine/ui/Text.hpp"

#include "engine/ComponentRegistry.hpp"
#include "engine/Fields.hpp"
#include "engine/render/Textures.hpp"

#include <SDL.h>

#include <array>
#include <cmath>
#include <string_view>

namespace engine {

VELMIRE_COMPONENT(Text)

namespace {

constexpr std::array<std::string_view, 9> kAlignments{"upperLeft",  "upperCenter",  "upperRight",
                                                      "middleLeft", "middleCenter", "middleRight",
                                                      "lowerLeft",  "lowerCenter",  "lowerRight"};

bool SameColor(const Color& a, const Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

bool SameStyle(const TextStyle& a, const TextStyle& b) {
    return a.Size == b.Size && SameColor(a.Tint, b.Tint) && a.Bold == b.Bold && a.Align == b.Align &&
           a.Wrap == b.Wrap && a.Rich == b.Rich && a.LineSpacing == b.LineSpacing && a.Outline == b.Outline &&
           SameColor(a.OutlineTint, b.OutlineTint);
}

}  // namespace

Text::Text() {
    SetRaycastTarget(false);
}

Text::~Text() {
    if (m_texture != 0) Textures::Release(m_texture);
}

void Text::OnDestroy() {
    if (m_texture != 0) Textures::Release(m_texture);
    m_texture = 0;
    m_hasImage = false;
}

void Text::SetText(std::string text) {
    m_text = std::move(text);
}

void Text::SetOutline(float width, Color color) {
    m_style.Outline = width;
    m_style.OutlineTint = color;
}

bool Text::Matches(const Key& key) const {
    return m_hasImage && key.Text == m_rendered.Text && SameStyle(key.Style, m_rendered.Style) &&
           key.BoxW == m_rendered.BoxW && key.BoxH == m_rendered.BoxH && key.PixelScale == m_rendered.PixelScale;
}

void Text::Draw(const UiDraw& draw, const Rect& box) {
    // The image holds the text in its own colours; the colour's alpha fades it as a whole.
    const Color color = DrawColor();
    Key key{m_text, m_style, static_cast<int>(std::lround(box.w * draw.PixelScale)),
            static_cast<int>(std::lround(box.h * draw.PixelScale)), draw.PixelScale};
    key.Style.Tint = Color{color.r, color.g, color.b, 1};
    key.Style.Size *= draw.Scale;
    key.Style.Outline *= draw.Scale;
    if (!Matches(key)) {
        TextImage image = TextRenderer::Render(m_text, key.Style, box.w, box.h, draw.PixelScale);
        m_rendered = key;
        m_hasImage = true;
        m_lineCount = image.LineCount;
        if (image.Pixels == nullptr) {
            m_width = m_height = 0;
        } else {
            m_offsetX = image.OffsetX;
            m_offsetY = image.OffsetY;
            m_width = image.Pixels->w;
            m_height = image.Pixels->h;
            if (m_texture == 0)
                m_texture = Textures::Adopt(image.Pixels, "text");
            else
                Textures::Replace(m_texture, image.Pixels);
        }
    }
    if (m_width == 0 || m_texture == 0) return;
    const float scale = draw.PixelScale;
    const float x0 = box.x + m_offsetX / scale, y0 = box.y + m_offsetY / scale;
    const float x1 = x0 + m_width / scale, y1 = y0 + m_height / scale;
    const Color tint{1, 1, 1, color.a};
    m_scratch.assign({{{x0, y0}, tint, {0, 0}},
                      {{x1, y0}, tint, {1, 0}},
                      {{x1, y1}, tint, {1, 1}},
                      {{x0, y0}, tint, {0, 0}},
                      {{x1, y1}, tint, {1, 1}},
                      {{x0, y1}, tint, {0, 1}}});
    draw.Add(m_scratch, m_texture);
}

void Text::Serialize(Fields& f) {
    Graphic::Serialize(f);
    f("text", m_text);
    f("fontSize", m_style.Size);
    std::string align(kAlignments[static_cast<size_t>(m_style.Align)]);
    f("alignment", align);
    if (f.Reading())
        for (size_t i = 0; i < kAlignments.size(); ++i)
            if (kAlignments[i] == align) m_style.Align = static_cast<TextAnchor>(i);
    f("bold", m_style.Bold);
    f("richText", m_style.Rich);
    f("wrap", m_style.Wrap);
    f("lineSpacing", m_style.LineSpacing);
    f("outline", m_style.Outline);
    f("outlineColor", m_style.OutlineTint);
}

}  // namespace engine
