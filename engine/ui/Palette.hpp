#pragma once
// Palette: the game's colours, one set for every screen. Values are 0xRRGGBBAA; Palette::Of turns
// one into a Color. The art tool paints with the same values.
#include "engine/render/DrawList.hpp"

#include <cstdint>

namespace engine {

struct Palette {
    // clang-format off
    static constexpr uint32_t Night      = 0x141829ff;  // behind everything
    static constexpr uint32_t Panel      = 0x262c48ff;  // panel body
    static constexpr uint32_t PanelDeep  = 0x1c2138ff;  // panel body, lower end
    static constexpr uint32_t PanelLight = 0x3a4270ff;  // rows, raised parts
    static constexpr uint32_t Frame      = 0xe8b64cff;  // panel rims, gold
    static constexpr uint32_t Dim        = 0x0a0c16b8;  // under a pop-up
    static constexpr uint32_t Text       = 0xf6f1e4ff;
    static constexpr uint32_t TextMuted  = 0xa9b1cbff;
    static constexpr uint32_t TextDark   = 0x23263aff;
    static constexpr uint32_t Accent     = 0xff4200ff;  // "on", highlights
    static constexpr uint32_t Off        = 0xddddddff;  // "off", unchosen
    static constexpr uint32_t Gold       = 0xffc83dff;
    static constexpr uint32_t Diamond    = 0x7fe3ffff;
    static constexpr uint32_t Ruby       = 0xe5484dff;
    static constexpr uint32_t Amethyst   = 0xa66bffff;
    static constexpr uint32_t Emerald    = 0x5fd47bff;
    static constexpr uint32_t Sky        = 0x4aa3d0ff;
    static constexpr uint32_t ButtonMain = 0xff7a2eff;  // main action buttons
    static constexpr uint32_t ButtonCalm = 0x4a6fd8ff;  // secondary buttons
    static constexpr uint32_t ButtonGrey = 0x7b8096ff;  // disabled or cancel
    // clang-format on

    [[nodiscard]] static constexpr Color Of(uint32_t rgba) {
        return Color{((rgba >> 24) & 0xff) / 255.0f, ((rgba >> 16) & 0xff) / 255.0f, ((rgba >> 8) & 0xff) / 255.0f,
                     (rgba & 0xff) / 255.0f};
    }
};

}  // namespace engine
