/*
 * Turns text with colour, bold and line-break tags into runs of one style each. ParseRichText
 * keeps a stack of colours and a bold depth, and adds each piece of text in the style then in
 * force. Markup it does not recognise stays in the text as written. StripRichText uses the same
 * parser, so plain and styled text agree on what counts as a tag.
 */
#include "engine/render/RichText.hpp"

#include <array>
#include <charconv>
#include <utility>

namespace engine {

namespace {

// Rgba holds red in the highest byte and alpha in the lowest, the layout FromRgba unpacks.
struct NamedColor {
    std::string_view Name;
    uint32_t Rgba;
};

// clang-format off
constexpr std::array<NamedColor, 16> kNamedColors{{
    {"aqua", 0x00ffffff}, {"black", 0x000000ff}, {"blue", 0x0000ffff}, {"brown", 0xa52a2aff},
    {"cyan", 0x00ffffff}, {"green", 0x008000ff}, {"grey", 0x808080ff}, {"lime", 0x00ff00ff},
    {"magenta", 0xff00ffff}, {"navy", 0x000080ff}, {"orange", 0xffa500ff}, {"purple", 0x800080ff},
    {"red", 0xff0000ff}, {"silver", 0xc0c0c0ff}, {"white", 0xffffffff}, {"yellow", 0xffff00ff},
}};
// clang-format on

Color FromRgba(uint32_t rgba) {
    return Color{((rgba >> 24) & 0xff) / 255.0f, ((rgba >> 16) & 0xff) / 255.0f, ((rgba >> 8) & 0xff) / 255.0f,
                 (rgba & 0xff) / 255.0f};
}

bool SameStyle(const TextRun& run, const Color& tint, bool bold) {
    return run.Bold == bold && run.Tint.r == tint.r && run.Tint.g == tint.g && run.Tint.b == tint.b &&
           run.Tint.a == tint.a;
}

}  // namespace

std::optional<Color> ParseColor(std::string_view text) {
    if (!text.empty() && text.front() == '#') {
        const std::string_view hex = text.substr(1);
        if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
        uint32_t value = 0;
        const auto [end, ec] = std::from_chars(hex.data(), hex.data() + hex.size(), value, 16);
        // from_chars stops at the first character that is not a hex digit, so the end must be
        // checked as well: "#12g456" would otherwise pass as 0x12.
        if (ec != std::errc{} || end != hex.data() + hex.size()) return std::nullopt;
        // Six digits get full alpha: #ff8000 becomes 0xff8000ff.
        return FromRgba(hex.size() == 6 ? (value << 8) | 0xff : value);
    }
    for (const NamedColor& named : kNamedColors)
        if (named.Name == text) return FromRgba(named.Rgba);
    return std::nullopt;
}

std::vector<TextRun> ParseRichText(std::string_view text, Color base, bool bold) {
    std::vector<TextRun> runs;
    // The base colour stays at the bottom, so back() is valid even after surplus closing tags.
    std::vector<Color> colors{base};
    int boldDepth = bold ? 1 : 0;
    auto emit = [&](std::string_view piece) {
        if (piece.empty()) return;
        const Color& tint = colors.back();
        // Neighbouring pieces of equal style join, so a tag that changes nothing does not split a
        // run.
        if (!runs.empty() && SameStyle(runs.back(), tint, boldDepth > 0))
            runs.back().Text += piece;
        else
            runs.push_back(TextRun{std::string(piece), tint, boldDepth > 0});
    };

    size_t i = 0;
    while (i < text.size()) {
        const size_t open = text.find('<', i);
        if (open == std::string_view::npos) {
            emit(text.substr(i));
            break;
        }
        emit(text.substr(i, open - i));
        const size_t close = text.find('>', open);
        if (close == std::string_view::npos) {
            emit(text.substr(open));
            break;
        }
        const std::string_view tag = text.substr(open + 1, close - open - 1);
        bool known = true;
        if (tag.starts_with("color=")) {
            std::string_view value = tag.substr(6);
            if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
                value = value.substr(1, value.size() - 2);
            if (auto color = ParseColor(value))
                colors.push_back(*color);
            else
                known = false;
        } else if (tag == "/color") {
            if (colors.size() > 1) colors.pop_back();
        } else if (tag == "b") {
            ++boldDepth;
        } else if (tag == "/b") {
            // Text that starts bold cannot be made regular by a stray closing tag; only bold
            // opened inside the text is closed.
            if (boldDepth > (bold ? 1 : 0)) --boldDepth;
        } else if (tag == "br" || tag == "br/" || tag == "br /") {
            emit("\n");
        } else {
            known = false;
        }
        if (!known) {
            // Only the '<' is emitted, and the scan resumes right behind it, so a real tag further
            // on still counts. In "1 < 2 <b>hi</b>" the first candidate is " 2 <b", which is
            // unknown; the next pass finds <b> and makes "hi" bold.
            emit("<");
            i = open + 1;
            continue;
        }
        i = close + 1;
    }
    return runs;
}

std::string StripRichText(std::string_view text) {
    std::string plain;
    for (const TextRun& run : ParseRichText(text, Color{1, 1, 1, 1})) plain += run.Text;
    return plain;
}

}  // namespace engine
