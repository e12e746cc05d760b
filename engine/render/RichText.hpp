#pragma once
// RichText: splits a text with <color=#RRGGBB> (or #RRGGBBAA, or a colour name), <b> and <br/>
// tags into runs of one style. Tags nest; an unknown or broken tag stays as literal text.
#include "engine/render/DrawList.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct TextRun {
    std::string Text;  // UTF-8; "\n" breaks the line
    Color Tint{1, 1, 1, 1};
    bool Bold = false;
};

[[nodiscard]] std::vector<TextRun> ParseRichText(std::string_view text, Color base, bool bold = false);
// "#RRGGBB", "#RRGGBBAA" or a colour name ("red", "white", ...).
[[nodiscard]] std::optional<Color> ParseColor(std::string_view text);
// The text without its tags (what a reader sees).
[[nodiscard]] std::string StripRichText(std::string_view text);

}  // namespace engine
