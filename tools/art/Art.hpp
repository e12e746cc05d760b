#pragma once
// The art tool's sheets: each draws its sprites into the output folder and returns how many it wrote.
#include "engine/ui/Palette.hpp"
#include "tools/art/Painter.hpp"

#include <string>

namespace art {

inline Rgba Pal(uint32_t rgba, float alpha = 1.0f) {
    const engine::Color c = engine::Palette::Of(rgba);
    return Rgba{c.r, c.g, c.b, c.a * alpha};
}

// Saves and reports; a failed write stops the tool with an error.
void Save(const Painter& painter, const std::string& folder, const std::string& name);

void DrawWidgets(const std::string& folder);
void DrawIcons(const std::string& folder);
void DrawBackdrops(const std::string& folder);
void DrawField(const std::string& folder);

}  // namespace art
