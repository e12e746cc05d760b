#pragma once
// TextRenderer: lays out a UTF-8 text with rich-text runs inside a box (word wrap, line breaks,
// nine alignments) and rasterises it with the Nanum fonts into an image. Lines that do not fit the
// box height are dropped, and nothing is drawn outside the box.
#include "engine/render/DrawList.hpp"

#include <string_view>

struct SDL_Surface;

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

struct TextStyle {
    float Size = 40.0f;  // canvas units
    Color Tint{1, 1, 1, 1};
    bool Bold = false;
    TextAnchor Align = TextAnchor::MiddleCenter;
    bool Wrap = true;
    bool Rich = true;
    float LineSpacing = 1.0f;
    float Outline = 0.0f;  // canvas units; 0 draws none
    Color OutlineTint{0, 0, 0, 1};
};

// An image of laid-out text; Offset is where its top-left sits inside the box, in pixels.
struct TextImage {
    SDL_Surface* Pixels = nullptr;  // RGBA32, owned by the caller; nullptr for an empty text
    int OffsetX = 0;
    int OffsetY = 0;
    int LineCount = 0;
};

class TextRenderer {
public:
    // boxWidth and boxHeight in canvas units, pixelScale pixels per canvas unit.
    [[nodiscard]] static TextImage Render(std::string_view text, const TextStyle& style, float boxWidth,
                                          float boxHeight, float pixelScale);
    // The size in canvas units the text takes unwrapped, on one line per line break.
    [[nodiscard]] static Vec2 Measure(std::string_view text, const TextStyle& style);
    // Fonts are read from this folder (default: the system's Nanum folder).
    static void SetFontFolder(std::string_view folder);
};

}  // namespace engine
