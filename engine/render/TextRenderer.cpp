/*
 * Turns a text into a cropped RGBA image, or only measures it. The text becomes styled runs, each
 * run gets a font, and Layout splits the runs into lines of positioned pieces. Render then keeps
 * the lines that fit, aligns the block, crops to the text's bounds and blends the pieces in,
 * outlines before fills. Measure shares the font lookup and the layout but turns wrapping off.
 * Fonts sit in a cache without a lock, and a folder set later affects only fonts not yet asked
 * for.
 */
#include "engine/render/TextRenderer.hpp"

#include "engine/Log.hpp"
#include "engine/render/RichText.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace engine {

namespace {

constexpr std::string_view kRegularFont = "NanumSquareRoundR.ttf";
constexpr std::string_view kBoldFont = "NanumSquareRoundB.ttf";
constexpr float kLastLineFit = 0.8f;  // share of a line's height that must fit the box for it to show

std::string& FontFolder() {
    static std::string folder = "/usr/share/fonts/truetype/nanum";
    return folder;
}

// Returns a cached font that callers use but do not own. The outline width is part of the key
// because SDL_ttf stores it in the font itself, so fill and outline need separate handles. A
// failed open is cached as nullptr too, which keeps the error from being logged again for the same
// key.
TTF_Font* FontFor(int pixelSize, bool bold, int outline) {
    static std::map<std::tuple<int, bool, int>, TTF_Font*> fonts;
    static bool initialised = false;
    if (!initialised) {
        if (TTF_Init() != 0) Log::Error("fonts: {}", TTF_GetError());
        initialised = true;
    }
    const auto key = std::make_tuple(pixelSize, bold, outline);
    if (auto it = fonts.find(key); it != fonts.end()) return it->second;
    const std::string path = FontFolder() + "/" + std::string(bold ? kBoldFont : kRegularFont);
    TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
    if (font == nullptr) {
        Log::Error("font '{}' could not be opened: {}", path, TTF_GetError());
    } else {
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
        if (outline > 0) TTF_SetFontOutline(font, outline);
    }
    fonts.emplace(key, font);
    return font;
}

// Byte length of the character starting at s[at]; at must be below s.size(). The lead byte
// decides: 0xEA shifted right by four is 0xE, so three bytes. A byte that fits no lead pattern
// counts as one, so callers always move forward, and a sequence cut off at the end is shortened to
// what is left.
size_t Utf8Length(std::string_view s, size_t at) {
    const auto c = static_cast<unsigned char>(s[at]);
    const size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xe ? 3 : (c >> 3) == 0x1e ? 4 : 1;
    return std::min(n, s.size() - at);
}

// A missing font, an empty text or a failed measurement counts as width 0, so layout carries on
// when one run has no font.
int Width(TTF_Font* font, const std::string& text) {
    int w = 0, h = 0;
    if (font == nullptr || text.empty() || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
    return w;
}

// A stretch of text in one style. Run indexes both the run list and the font list; X is measured
// in pixels from the start of the line, before alignment.
struct Piece {
    std::string Text;
    size_t Run = 0;
    int X = 0;
    int W = 0;
};

struct Line {
    std::vector<Piece> Pieces;
    int Width = 0;
};

enum class TokenKind { Word, Space, Break };

struct Token {
    TokenKind Kind;
    std::string Text;
    size_t Run;
};

// Splits the runs into words, groups of spaces and line breaks: "ab  cd\n" gives a word, one space
// token holding both spaces, a word and a break. Each run is split on its own, so a word that
// changes style halfway becomes two tokens and may wrap between them. Only ' ' counts as a space;
// a tab stays part of its word.
std::vector<Token> Tokenise(const std::vector<TextRun>& runs) {
    std::vector<Token> tokens;
    for (size_t r = 0; r < runs.size(); ++r) {
        const std::string& s = runs[r].Text;
        size_t i = 0;
        while (i < s.size()) {
            if (s[i] == '\n') {
                tokens.push_back({TokenKind::Break, {}, r});
                ++i;
                continue;
            }
            const bool space = s[i] == ' ';
            size_t j = i;
            while (j < s.size() && s[j] != '\n' && (s[j] == ' ') == space) ++j;
            tokens.push_back({space ? TokenKind::Space : TokenKind::Word, s.substr(i, j - i), r});
            i = j;
        }
    }
    return tokens;
}

class Layout {
public:
    // The constructor does the whole layout. The fonts must match the runs index for index.
    Layout(const std::vector<TextRun>& runs, std::vector<TTF_Font*> fonts, int maxWidth, bool wrap)
        : m_fonts(std::move(fonts)), m_maxWidth(maxWidth), m_wrap(wrap) {
        // One line exists from the start, so m_lines.back() is valid throughout, and a text
        // without tokens still yields one empty line.
        m_lines.emplace_back();
        for (const Token& token : Tokenise(runs)) {
            if (token.Kind == TokenKind::Break) {
                m_lines.emplace_back();
            } else if (token.Kind == TokenKind::Space) {
                // When wrapping, spaces at the start of a line are dropped, including those that
                // begin the text. Without wrapping they are kept as indentation.
                if (!m_lines.back().Pieces.empty() || !m_wrap) Place(token.Text, token.Run);
            } else {
                AddWord(token.Text, token.Run);
            }
        }
        // Trailing spaces must not count towards the width, or centred and right-aligned lines
        // would sit too far left.
        for (Line& line : m_lines) TrimTrailingSpaces(line);
    }

    [[nodiscard]] const std::vector<Line>& Lines() const { return m_lines; }

private:
    void Place(const std::string& text, size_t run) {
        Line& line = m_lines.back();
        const int w = Width(m_fonts[run], text);
        line.Pieces.push_back(Piece{text, run, line.Width, w});
        line.Width += w;
    }

    // Places a word on the current line if it fits, otherwise on a new one. With a maximum of 100,
    // a line at 70 and a word of 40, the sum of 110 is too wide, so the line is trimmed and the
    // word opens the next.
    void AddWord(const std::string& word, size_t run) {
        const int w = Width(m_fonts[run], word);
        if (!m_wrap || m_lines.back().Width + w <= m_maxWidth) return Place(word, run);
        if (!m_lines.back().Pieces.empty()) {
            TrimTrailingSpaces(m_lines.back());
            m_lines.emplace_back();
        }
        if (w <= m_maxWidth) return Place(word, run);
        // A word longer than the line breaks between characters.
        std::string part;
        // Grows part one character at a time and places it once the next character would overflow.
        // At 30 pixels per character and a maximum of 100, three go on each line. The check for an
        // empty part gives a line at least one character even when that character is wider than
        // the line; without it empty pieces would be placed.
        for (size_t i = 0; i < word.size();) {
            const size_t n = Utf8Length(word, i);
            const std::string next = part + word.substr(i, n);
            if (!part.empty() && m_lines.back().Width + Width(m_fonts[run], next) > m_maxWidth) {
                Place(part, run);
                m_lines.emplace_back();
                part = word.substr(i, n);
            } else {
                part = next;
            }
            i += n;
        }
        if (!part.empty()) Place(part, run);
    }

    static void TrimTrailingSpaces(Line& line) {
        while (!line.Pieces.empty() && line.Pieces.back().Text.find_first_not_of(' ') == std::string::npos) {
            line.Width -= line.Pieces.back().W;
            line.Pieces.pop_back();
        }
    }

    std::vector<TTF_Font*> m_fonts;
    int m_maxWidth;
    bool m_wrap;
    std::vector<Line> m_lines;
};

// Straight-alpha "over" of an ARGB8888 glyph image onto an RGBA32 image.
void Over(SDL_Surface* dst, SDL_Surface* src, int atX, int atY) {
    SDL_LockSurface(src);
    for (int y = 0; y < src->h; ++y) {
        const int dy = atY + y;
        if (dy < 0 || dy >= dst->h) continue;
        // The source pixel is read as one 32-bit value with alpha in the top byte, while the
        // target is addressed byte by byte as R, G, B, A.
        const auto* srow = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(src->pixels) + y * src->pitch);
        auto* drow = static_cast<uint8_t*>(dst->pixels) + dy * dst->pitch;
        for (int x = 0; x < src->w; ++x) {
            const int dx = atX + x;
            if (dx < 0 || dx >= dst->w) continue;
            const uint32_t s = srow[x];
            const float sa = ((s >> 24) & 0xff) / 255.0f;
            if (sa <= 0.0f) continue;
            uint8_t* d = drow + dx * 4;
            const float da = d[3] / 255.0f;
            // Colours are weighted by alpha and divided by the combined alpha. With 0.5 over 0.5,
            // oa is 0.75, so the source counts for two thirds and the target for one third. The
            // skip above keeps sa over zero, so the division by oa is defined.
            const float oa = sa + da * (1.0f - sa);
            const float sc[3] = {static_cast<float>((s >> 16) & 0xff), static_cast<float>((s >> 8) & 0xff),
                                 static_cast<float>(s & 0xff)};
            for (int c = 0; c < 3; ++c)
                d[c] = static_cast<uint8_t>(std::lround((sc[c] * sa + d[c] * da * (1.0f - sa)) / oa));
            d[3] = static_cast<uint8_t>(std::lround(oa * 255.0f));
        }
    }
    SDL_UnlockSurface(src);
}

// Clamps before scaling, since a value outside 0 to 1 would not fit a byte. The colour's own alpha
// is not used; the result is opaque.
SDL_Color ToSdl(const Color& c) {
    auto b = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return SDL_Color{b(c.r), b(c.g), b(c.b), 255};
}

}  // namespace

void TextRenderer::SetFontFolder(std::string_view folder) {
    FontFolder() = std::string(folder);
}

TextImage TextRenderer::Render(std::string_view text, const TextStyle& style, float boxWidth, float boxHeight,
                               float pixelScale) {
    TextImage image;
    if (text.empty() || boxWidth <= 0.0f || boxHeight <= 0.0f) return image;
    const int pixelSize = std::max(1, static_cast<int>(std::lround(style.Size * pixelScale)));
    const int outline =
        style.Outline > 0.0f ? std::max(1, static_cast<int>(std::lround(style.Outline * pixelScale))) : 0;
    const std::vector<TextRun> runs = style.Rich
                                          ? ParseRichText(text, style.Tint, style.Bold)
                                          : std::vector<TextRun>{TextRun{std::string(text), style.Tint, style.Bold}};
    std::vector<TTF_Font*> fonts;
    for (const TextRun& run : runs) fonts.push_back(FontFor(pixelSize, run.Bold, 0));
    // The first run's font sets the height and spacing of all lines, so nothing can be laid out
    // without it. A later run with a missing font is merely skipped when drawing.
    if (fonts.empty() || fonts.front() == nullptr) return image;

    const int boxW = static_cast<int>(std::lround(boxWidth * pixelScale));
    const int boxH = static_cast<int>(std::lround(boxHeight * pixelScale));
    // The outline needs room on both sides: a box of 200 with an outline of 3 leaves 194 for the
    // words.
    const Layout layout(runs, fonts, std::max(1, boxW - 2 * outline), style.Wrap);
    const int fontHeight = TTF_FontHeight(fonts.front());
    const int skip = std::max(1, static_cast<int>(std::lround(TTF_FontLineSkip(fonts.front()) * style.LineSpacing)));

    int lineCount = 0;
    // The last line may be cut slightly. With a skip and font height of 40, the third line needs
    // 80 + 32 = 112 pixels, so it shows in a box of 120 but not in one of 110.
    for (size_t i = 0; i < layout.Lines().size(); ++i)
        if (static_cast<int>(i) * skip + fontHeight * kLastLineFit <= boxH) lineCount = static_cast<int>(i) + 1;
    if (lineCount == 0) return image;
    const int blockH = (lineCount - 1) * skip + fontHeight;

    // Relies on the order of TextAnchor, three columns per row: MiddleRight is 5, giving column 2
    // and row 1. Reordering the enum would break both lines.
    const int column = static_cast<int>(style.Align) % 3;  // 0 left, 1 centre, 2 right
    const int row = static_cast<int>(style.Align) / 3;     // 0 top, 1 middle, 2 bottom
    // The block can be taller than the box because of the partly fitting last line. A block of 110
    // centred in 100 starts at -5, and the crop below cuts it to the box.
    const int blockY = row == 0 ? 0 : row == 1 ? (boxH - blockH) / 2 : boxH - blockH;
    auto lineX = [&](const Line& line) {
        return column == 0 ? outline : column == 1 ? (boxW - line.Width) / 2 : boxW - outline - line.Width;
    };

    // These start out reversed, so if the kept lines hold no pieces, right ends up at or below
    // left and the empty image is returned.
    int minX = boxW, maxX = 0;
    for (int i = 0; i < lineCount; ++i) {
        const Line& line = layout.Lines()[i];
        if (line.Pieces.empty()) continue;
        minX = std::min(minX, lineX(line) - outline);
        maxX = std::max(maxX, lineX(line) + line.Width + outline);
    }
    const int left = std::max(0, minX);
    const int right = std::min(boxW, maxX);
    const int top = std::max(0, blockY - outline);
    const int bottom = std::min(boxH, blockY + blockH + outline);
    if (right <= left || bottom <= top) return image;

    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, right - left, bottom - top, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) return image;
    SDL_FillRect(surface, nullptr, 0);
    // Pass 0 draws the outlines of all lines, pass 1 the fills, so no outline covers a
    // neighbouring fill. Without an outline the loop starts at pass 1.
    for (int pass = outline > 0 ? 0 : 1; pass < 2; ++pass) {
        for (int i = 0; i < lineCount; ++i) {
            const Line& line = layout.Lines()[i];
            const int y = blockY + i * skip - top;
            for (const Piece& piece : line.Pieces) {
                if (piece.Text.find_first_not_of(' ') == std::string::npos) continue;
                const TextRun& run = runs[piece.Run];
                TTF_Font* font = pass == 0 ? FontFor(pixelSize, run.Bold, outline) : fonts[piece.Run];
                if (font == nullptr) continue;
                SDL_Surface* glyphs =
                    TTF_RenderUTF8_Blended(font, piece.Text.c_str(), ToSdl(pass == 0 ? style.OutlineTint : run.Tint));
                if (glyphs == nullptr) continue;
                // An outlined glyph image is larger by the outline on each side; moving it up and
                // left by that amount centres it behind the fill.
                const int shift = pass == 0 ? -outline : 0;
                Over(surface, glyphs, lineX(line) + piece.X + shift - left, y + shift);
                SDL_FreeSurface(glyphs);
            }
        }
    }
    image.Pixels = surface;
    image.OffsetX = left;
    image.OffsetY = top;
    image.LineCount = lineCount;
    return image;
}

// Works at one pixel per canvas unit and leaves the outline out of the result. A plain empty text
// still has the height of one line.
Vec2 TextRenderer::Measure(std::string_view text, const TextStyle& style) {
    constexpr float kMeasureScale = 1.0f;
    const int pixelSize = std::max(1, static_cast<int>(std::lround(style.Size * kMeasureScale)));
    const std::vector<TextRun> runs = style.Rich
                                          ? ParseRichText(text, style.Tint, style.Bold)
                                          : std::vector<TextRun>{TextRun{std::string(text), style.Tint, style.Bold}};
    std::vector<TTF_Font*> fonts;
    for (const TextRun& run : runs) fonts.push_back(FontFor(pixelSize, run.Bold, 0));
    if (fonts.empty() || fonts.front() == nullptr) return {};
    const Layout layout(runs, fonts, 1 << 30, false);
    int widest = 0;
    for (const Line& line : layout.Lines()) widest = std::max(widest, line.Width);
    const int lines = static_cast<int>(layout.Lines().size());
    // Spacing applies between lines only: three lines with a skip of 46, spacing 1 and font height
    // 40 take 2 * 46 + 40 = 132.
    const float height =
        (lines - 1) * TTF_FontLineSkip(fonts.front()) * style.LineSpacing + TTF_FontHeight(fonts.front());
    return {widest / kMeasureScale, height / kMeasureScale};
}

}  // namespace engine
