#pragma once
// Text: a UTF-8 text in its box, in the Nanum fonts, with <color=#RRGGBB> tags. Scene settings:
// "text", "fontSize", "color", "alignment" ("upperLeft" ... "middleCenter" ... "lowerRight"),
// "bold", "richText", "wrap", "lineSpacing", "outline" (canvas units), "outlineColor",
// "raycastTarget" (off by default: texts let the pointer through).
#include "engine/render/TextRenderer.hpp"
#include "engine/ui/Graphic.hpp"

#include <string>

namespace engine {

class Text : public Graphic {
public:
    Text();
    ~Text() override;

    [[nodiscard]] const std::string& GetText() const { return m_text; }
    void SetText(std::string text);
    [[nodiscard]] float FontSize() const { return m_style.Size; }
    void SetFontSize(float size) { m_style.Size = size; }
    void SetAlignment(TextAnchor align) { m_style.Align = align; }
    void SetBold(bool bold) { m_style.Bold = bold; }
    void SetRichText(bool rich) { m_style.Rich = rich; }
    void SetOutline(float width, Color color);
    // Lines shown after the last draw.
    [[nodiscard]] int LineCount() const { return m_lineCount; }

    void Draw(const UiDraw& draw, const Rect& box) override;
    void Serialize(Fields& f) override;

protected:
    void OnDestroy() override;

private:
    struct Key {
        std::string Text;
        TextStyle Style;
        int BoxW = 0, BoxH = 0;
        float PixelScale = 0;
    };
    [[nodiscard]] bool Matches(const Key& key) const;

    std::string m_text;
    TextStyle m_style;
    Key m_rendered;
    bool m_hasImage = false;
    TextureId m_texture = 0;
    int m_offsetX = 0, m_offsetY = 0, m_width = 0, m_height = 0;
    int m_lineCount = 0;
    std::vector<Vertex> m_scratch;
};

}  // namespace engine
