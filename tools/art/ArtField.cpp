// Field sprites: drops, effect particles, shadows, and the glyphs of floating damage numbers
// (digits 0..9 then the unit words, in four looks: normal, critical, holy, skill).
#include "tools/art/Art.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <string>
#include <vector>

namespace art {

namespace {

using engine::Palette;
constexpr float kPi = std::numbers::pi_v<float>;
constexpr const char* kFont = "/usr/share/fonts/truetype/nanum/NanumSquareRoundB.ttf";
constexpr int kGlyphSize = 72;  // font pixels
constexpr int kOutline = 5;     // pixels
// The position in this list becomes the number in the sprite's file name, 만 being 10 and 무 being
// 26, so reordering it renames the sprites.
constexpr const char* kGlyphs[27] = {"0",  "1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",  "만", "억", "조", "경",
                                     "해", "자", "양", "구", "간", "정", "재", "극", "항", "아", "나", "불", "무"};

// Top and Bottom are the ends of the fill's gradient, and Edge colours the outline behind it.
struct Look {
    const char* Name;
    const char* Top;
    const char* Bottom;
    const char* Edge;
};

constexpr Look kLooks[] = {
    {"normal", "#ffffff", "#ffd98a", "#3a2410"},
    {"critical", "#fff36a", "#ff5a1a", "#4a0a00"},
    {"holy", "#e8fcff", "#7fb8ff", "#1a1660"},
    {"skill", "#eaffd8", "#5fd47b", "#0f3a1a"},
};

std::vector<float> Coverage(SDL_Surface* s) {
    // RGBA32 fixes the byte order in memory on any platform, so alpha is the fourth byte of a
    // pixel. The copy is freed here, while the surface passed in stays the caller's.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    std::vector<float> out(static_cast<size_t>(rgba->w) * rgba->h);
    for (int y = 0; y < rgba->h; ++y)
        for (int x = 0; x < rgba->w; ++x)
            out[y * rgba->w + x] = static_cast<const uint8_t*>(rgba->pixels)[y * rgba->pitch + x * 4 + 3] / 255.0f;
    SDL_FreeSurface(rgba);
    return out;
}

void MaskFill(Painter& p, const std::vector<float>& mask, int w, int h, int atX, int atY, const Paint& paint) {
    p.Fill(
        [&](float x, float y) {
            const int mx = static_cast<int>(x) - atX, my = static_cast<int>(y) - atY;
            if (mx < 0 || my < 0 || mx >= w || my >= h) return 1.0f;
            // Turns coverage into a shape function: full coverage gives -0.5, inside, and none
            // gives 0.5, outside. Points off the mask return 1 above, which also keeps the index
            // in range.
            return 0.5f - mask[my * w + mx];
        },
        paint);
}

void DrawGlyphs(const std::string& folder) {
    if (TTF_Init() != 0) {
        std::fprintf(stderr, "velmire-art: %s\n", TTF_GetError());
        std::exit(1);
    }
    TTF_Font* fill = TTF_OpenFont(kFont, kGlyphSize);
    // The outline is a setting of the font handle, so plain and outlined glyphs need a handle
    // each.
    TTF_Font* edge = TTF_OpenFont(kFont, kGlyphSize);
    if (fill == nullptr || edge == nullptr) {
        std::fprintf(stderr, "velmire-art: font %s: %s\n", kFont, TTF_GetError());
        std::exit(1);
    }
    TTF_SetFontOutline(edge, kOutline);
    const SDL_Color white{255, 255, 255, 255};
    for (const Look& look : kLooks)
        for (int i = 0; i < 27; ++i) {
            // White is enough, because Coverage keeps just the alpha and the colours come from the
            // look.
            SDL_Surface* inner = TTF_RenderUTF8_Blended(fill, kGlyphs[i], white);
            SDL_Surface* outer = TTF_RenderUTF8_Blended(edge, kGlyphs[i], white);
            const int w = outer->w, h = outer->h;
            Painter p(w, h);
            // The outline goes down first, as the fill has to lie on top of it. The outlined
            // surface is larger by kOutline on every side, so the fill is shifted by that much to
            // sit centred in it.
            MaskFill(p, Coverage(outer), w, h, 0, 0, Solid(Hex(look.Edge)));
            MaskFill(p, Coverage(inner), inner->w, inner->h, kOutline, kOutline,
                     Vertical(Hex(look.Top), Hex(look.Bottom), h * 0.3f, h * 0.8f));
            Save(p, folder, std::string("dmg_") + look.Name + "_" + std::to_string(i));
            SDL_FreeSurface(inner);
            SDL_FreeSurface(outer);
        }
    // Fonts have to be closed while the library is still up.
    TTF_CloseFont(fill);
    TTF_CloseFont(edge);
    TTF_Quit();
}

}  // namespace

void DrawField(const std::string& folder) {
    const Rgba white{1, 1, 1, 1};
    {
        Painter p(64, 64);
        const Rgba gold = Pal(Palette::Gold);
        p.Circle({32, 34}, 28, Solid(Shade(gold, 0.5f)));
        p.Circle({32, 31}, 28, Vertical(Shade(gold, 1.3f), Shade(gold, 0.8f), 3, 59));
        p.Ring({32, 31}, 19, 4, Solid(Shade(gold, 0.7f)));
        p.Ellipse({24, 20}, 9, 5, Solid(Rgba{1, 1, 1, 0.55f}));
        Save(p, folder, "coin");
    }
    {
        Painter p(64, 64);
        p.Star({32, 32}, 31, 6, 4, 0, Solid(white));
        p.Circle({32, 32}, 8, Solid(white), 4);
        Save(p, folder, "fx_spark");
    }
    {
        Painter p(128, 128);
        // A band 18 pixels wide around radius 52, reaching from 43 to 61 and so staying within the
        // 64 pixels to the canvas edge.
        p.Fill([](float x, float y) { return std::abs(std::hypot(x - 64, y - 64) - 52) - 9; },
               [](float x, float y) {
                   const float d = std::abs(std::hypot(x - 64, y - 64) - 52) / 9;
                   // Opaque on the centre line and fading to nothing at both rims: at radius 56.5,
                   // d is 0.5 and alpha 0.75.
                   return Rgba{1, 1, 1, std::clamp(1 - d * d, 0.0f, 1.0f)};
               });
        Save(p, folder, "fx_ring");
    }
    {
        Painter p(128, 128);
        p.Fill(
            [](float x, float y) {
                const float outer = std::hypot(x - 64, y - 64) - 58;
                const float inner = 46 - std::hypot(x - 76, y - 64);
                // The larger value means both conditions must hold: inside the big circle and
                // outside the smaller one moved 12 right. That leaves a crescent 24 pixels thick
                // on the left, and both circles meet at x = 122, closing it to a point.
                return std::max(outer, inner);
            },
            [](float x, float) {
                // Opaque up to x = 48, then fading to the right down to a floor of 0.2 at x = 112.
                return Rgba{1, 1, 1, std::clamp((128 - x) / 80.0f, 0.2f, 1.0f)};
            });
        Save(p, folder, "fx_slash");
    }
    {
        Painter p(128, 128);
        for (int i = 0; i < 8; ++i) {
            // Eight rays, 45 degrees apart, running from radius 30 to 56, clear of the ring at 20.
            const float a = i * kPi / 4;
            p.Line({64 + std::cos(a) * 30, 64 + std::sin(a) * 30}, {64 + std::cos(a) * 56, 64 + std::sin(a) * 56}, 7,
                   Solid(Rgba{1, 1, 1, 0.9f}));
        }
        p.Ring({64, 64}, 20, 5, Solid(white));
        Save(p, folder, "fx_touch");
    }
    {
        Painter p(128, 48);
        p.Ellipse({64, 24}, 60, 20, Solid(Rgba{0, 0, 0, 0.35f}), 10);
        Save(p, folder, "shadow");
    }
    // Comes last, so the other field sprites are already saved if a missing font ends the process.
    DrawGlyphs(folder);
}

}  // namespace art
