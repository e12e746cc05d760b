// Backdrop layers: 15 sets (by backdrop set number) of six layers each, every layer repeating
// seamlessly sideways so it can scroll: 0 sky, 1 far range, 2 clouds, 3 hills, 4 near shapes, 5 ground.
#include "tools/art/Art.hpp"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace art {

namespace {

// The tiling period as well as the canvas width: Ridge and Wrapped both repeat by it, so layer
// width and period have to stay equal.
constexpr int kWidth = 1024;
// Heights such as 300, 380, 420 and 430 below are absolute positions on this canvas, so a new
// height means moving them too.
constexpr int kHeight = 512;
constexpr float kTau = 2.0f * std::numbers::pi_v<float>;
constexpr int kBands = 7;   // steps of the sky's gradient: flat bands read as painted
constexpr int kShrink = 2;  // layers are painted at twice their shipped size

// The table below fills this by position, so the order of the fields is part of its meaning.
struct Scheme {
    const char* SkyTop;
    const char* SkyBottom;
    const char* Far;
    const char* Cloud;
    const char* Hill;
    const char* Near;
    const char* Ground;
    const char* Light;  // sun or moon
    // The switch in NearShapes draws crystals for every value outside 0 to 3.
    int NearKind;       // 0 pines, 1 round trees, 2 rocks, 3 pillars, 4 crystals
};

// clang-format off
const Scheme kSchemes[15] = {
    {"#7cc7ff", "#d8f1ff", "#8fb3d9", "#ffffff", "#79c267", "#3f8f4a", "#6b4f32", "#fff6c8", 1},  // 0 meadow
    {"#ffb36b", "#ffe3b3", "#c98a6b", "#fff1e0", "#d9893f", "#8f4a2a", "#5e3a22", "#fff0b0", 1},  // 1 autumn
    {"#f7c873", "#fff0c9", "#e0a868", "#fff8e8", "#e8b86a", "#b5743a", "#9a6a3a", "#ffffff", 2},  // 2 desert
    {"#9fb8e8", "#eef4ff", "#c7d5ef", "#ffffff", "#e9f0fb", "#7d95b8", "#c9d6ea", "#ffffff", 0},  // 3 snow
    {"#1a0f3a", "#5a2a8a", "#3a1f6a", "#b48cff", "#2a1850", "#6a3aa8", "#1a1030", "#e0c8ff", 4},  // 4 rift
    {"#5a6278", "#9aa2b8", "#6a7288", "#c8ccd8", "#7a8298", "#4a5068", "#3a3e50", "#e8e8f0", 3},  // 5 tower
    {"#3a2a10", "#8a6a2a", "#6a4a1a", "#ffd878", "#a8782a", "#e8b64c", "#4a3410", "#fff0a0", 4},  // 6 vault
    {"#1f4a5a", "#6ab0b8", "#2f6a78", "#c8f0f0", "#3a7a80", "#1f5058", "#24404a", "#e8ffff", 3},  // 7 archive
    {"#3a0f0f", "#c8501a", "#5a1f1a", "#ff9a5a", "#6a2a1a", "#2a1010", "#1a0a0a", "#ffd27a", 2},  // 8 volcano
    {"#0f1a3a", "#3a4a8a", "#22305a", "#8a9ad8", "#1f2a50", "#141c38", "#10162a", "#f0f0ff", 0},  // 9 night
    {"#5a1a0a", "#ff7a2a", "#8a2a10", "#ffb06a", "#a83a10", "#5a1a08", "#3a1206", "#fff0a0", 2},  // 10 flame refuge
    {"#bfe0ff", "#fff8e8", "#e8eefc", "#ffffff", "#f8f0d8", "#e8c878", "#f0e4c0", "#fffbe0", 3},  // 11 heaven refuge
    {"#0a0a14", "#3a2a4a", "#1a1424", "#6a5a8a", "#221a30", "#120e1a", "#0c0a12", "#c8b8ff", 4},  // 12 dark refuge
    {"#6ab87a", "#d8f0c8", "#4a8a5a", "#eaffea", "#3a7a3a", "#1f5a2a", "#2a3a1a", "#ffffd0", 0},  // 13 forest refuge
    {"#ff9ab0", "#ffe8c8", "#d88aa8", "#fff0f4", "#e8a0a0", "#a85a7a", "#7a4a5a", "#fff4d0", 1},  // 14 dawn refuge
};
// clang-format on

Paint Banded(Rgba top, Rgba bottom, float y0, float y1) {
    // Captures by value, since the paint outlives this call. y0 and y1 must differ, as their
    // distance is the divisor.
    return [=](float, float y) {
        const float t = std::clamp((y - y0) / (y1 - y0), 0.0f, 1.0f);
        // Floor picks the band, and dividing by one less than the count lets the last band reach
        // the full bottom colour. Halfway down, t = 0.5 gives floor(3.5) = 3 and 3 / 6, an even
        // mix.
        return Mix(top, bottom, std::floor(t * kBands) / (kBands - 1));
    };
}

// A ridge line that repeats every kWidth: sines of whole periods only.
float Ridge(float x, float base, float amplitude, int seed) {
    float h = 0;
    for (int k = 1; k <= 4; ++k) {
        // The phase depends on nothing but seed and k, so a rerun draws the same ridge.
        const float phase = std::fmod(seed * 1.618f * k, 1.0f) * kTau;
        // Both k and seed % 3 are whole, so the height at x = 0 equals that at x = kWidth; a
        // fractional factor would leave a visible step at the seam. Dividing by k makes the faster
        // waves smaller. The four terms add up to at most 1 + 1/2 + 1/3 + 1/4, so the ridge stays
        // within about 2.08 times the amplitude of its base.
        h += std::sin(kTau * (k + seed % 3) * x / kWidth + phase) / k;
    }
    // Y grows downwards, so a positive wave has to be subtracted to raise the ridge.
    return base - amplitude * h;
}

// Fill paints where the shape function is negative, which here means every point lower on the
// canvas than the ridge.
void FillBelow(Painter& p, float base, float amplitude, int seed, const Paint& paint) {
    p.Fill([=](float x, float y) { return Ridge(x, base, amplitude, seed) - y; }, paint);
}

// Draws a shape at x and at its repeats left and right, so the layer tiles.
template <class F>
void Wrapped(float x, F&& draw) {
    // A shape at x = 1000 that is 80 wide to each side runs past the right edge at 1024; its copy
    // at -24 paints the lost part on the left. For this to work, draw must take its horizontal
    // positions from its argument and not from x.
    draw(x);
    draw(x - kWidth);
    draw(x + kWidth);
}

void NearShapes(Painter& p, const Scheme& s, int set) {
    const Rgba c = Hex(s.Near);
    const int count = 7;
    for (int i = 0; i < count; ++i) {
        // Seven slots of about 146 pixels, each shape pushed right by up to 0.35 of a slot so the
        // row looks uneven without bunching. For i = 1 in set 0 the shift is 0.35 * 0.7 = 0.245,
        // which gives x of about 182.
        const float x = (i + 0.35f * std::fmod(i * 0.7f + set * 0.3f, 1.0f)) * kWidth / count;
        // Sizes run from 70 to just under 110 and vary with both the slot and the set.
        const float size = 70 + 40 * std::fmod(i * 0.37f + set * 0.11f, 1.0f);
        // Lower than the ground layer's top edge at 420, so the feet reach behind the ground and
        // no gap opens between the two layers.
        const float ground = 430;
        Wrapped(x, [&](float cx) {
            switch (s.NearKind) {
                case 0:  // pines
                    p.RoundRect(cx - 6, ground - size * 0.4f, 12, size * 0.4f + 10, 3, Solid(Shade(c, 0.6f)));
                    // Tiers go from top to bottom, each wider, lower and darker than the last and
                    // painted over its base. The first spans 1.5 to 0.5 sizes above the ground,
                    // the third 0.9 down to 0.
                    for (int t = 0; t < 3; ++t)
                        p.Polygon({{cx, ground - size * (1.5f - t * 0.3f)},
                                   {cx + size * (0.35f + t * 0.1f), ground - size * (0.5f - t * 0.25f)},
                                   {cx - size * (0.35f + t * 0.1f), ground - size * (0.5f - t * 0.25f)}},
                                  Solid(Shade(c, 1.0f - t * 0.08f)));
                    break;
                case 1:  // round trees
                    p.RoundRect(cx - 7, ground - size * 0.6f, 14, size * 0.6f + 10, 4, Solid(Hex("#6b4a2a")));
                    p.Circle({cx, ground - size * 0.9f}, size * 0.45f, Solid(c));
                    // A smaller, lighter circle up and to the left marks the lit side of the
                    // crown.
                    p.Circle({cx - size * 0.12f, ground - size}, size * 0.25f, Solid(Shade(c, 1.18f)));
                    break;
                case 2:  // rocks
                    p.Polygon({{cx - size * 0.6f, ground + 8},
                               {cx - size * 0.35f, ground - size * 0.55f},
                               {cx + size * 0.1f, ground - size * 0.7f},
                               {cx + size * 0.55f, ground + 8}},
                              Solid(c));
                    // Shares its two upper corners with the rock's outline, so the lit face meets
                    // the edge exactly.
                    p.Polygon({{cx - size * 0.35f, ground - size * 0.55f},
                               {cx + size * 0.1f, ground - size * 0.7f},
                               {cx - size * 0.05f, ground - size * 0.3f}},
                              Solid(Shade(c, 1.25f)));
                    break;
                case 3:  // pillars
                    p.RoundRect(cx - size * 0.18f, ground - size * 1.3f, size * 0.36f, size * 1.3f + 10, 4, Solid(c));
                    // The cap is wider than the shaft by 0.08 of the size on each side.
                    p.RoundRect(cx - size * 0.26f, ground - size * 1.36f, size * 0.52f, 14, 3, Solid(Shade(c, 1.2f)));
                    break;
                default:  // crystals
                    p.Polygon({{cx, ground - size * 1.2f},
                               {cx + size * 0.22f, ground - size * 0.3f},
                               {cx, ground + 6},
                               {cx - size * 0.22f, ground - size * 0.3f}},
                              Solid(c));
                    // The right half of the crystal again, but lighter, using the same outer
                    // corners.
                    p.Polygon({{cx, ground - size * 1.2f},
                               {cx + size * 0.22f, ground - size * 0.3f},
                               {cx, ground - size * 0.2f}},
                              Solid(Shade(c, 1.3f)));
                    break;
            }
        });
    }
}

// Paints each layer on a canvas of its own and saves it as bg_<set>_<layer>, for example bg_3_0
// for the sky of set 3. The set indexes kSchemes directly and must lie in 0 to 14.
void DrawSet(const std::string& folder, int set) {
    const Scheme& s = kSchemes[set];
    const std::string prefix = "bg_" + std::to_string(set) + "_";
    {  // 0 sky, opaque
        Painter p(kWidth, kHeight);
        // A constant -1 counts as inside everywhere, so the gradient covers the whole canvas.
        p.Fill([](float, float) { return -1.0f; }, Banded(Hex(s.SkyTop), Hex(s.SkyBottom), 0, kHeight));
        // The centre falls near x = 737, far enough from both sides that the disc and its glow
        // need no wrapped copies.
        const P sun{kWidth * 0.72f, kHeight * 0.26f};
        p.Circle(sun, 90, Solid(Hex(s.Light, 0.18f)), 30);
        p.Circle(sun, 48, Solid(Hex(s.Light)));
        Save(p.Downsampled(kShrink), folder, prefix + "0");
    }
    {  // 1 far range
        Painter p(kWidth, kHeight);
        // The seeds are set * 7 plus 1, 2 or 3, so no two ridges in any of the sets share one. The
        // back range is paled towards the horizon colour and painted first, because the nearer one
        // has to cover it.
        FillBelow(p, 300, 70, set * 7 + 1, Solid(Mix(Hex(s.Far), Hex(s.SkyBottom), 0.25f)));
        FillBelow(p, 340, 45, set * 7 + 2, Solid(Hex(s.Far)));
        Save(p.Downsampled(kShrink), folder, prefix + "1");
    }
    {  // 2 clouds
        Painter p(kWidth, kHeight);
        for (int i = 0; i < 5; ++i) {
            // Five slots of about 205 pixels, each cloud swayed by up to 40 either way.
            const float x = (i + 0.5f) * kWidth / 5 + 40 * std::sin(i * 2.1f + set);
            const float y = 70 + 90 * std::fmod(i * 0.43f + set * 0.17f, 1.0f);
            Wrapped(x, [&](float cx) {
                const Rgba c = Hex(s.Cloud, 0.85f);
                p.Ellipse({cx, y + 10}, 80, 22, Solid(c));
                p.Circle({cx - 30, y}, 26, Solid(c));
                p.Circle({cx + 12, y - 10}, 34, Solid(c));
            });
        }
        Save(p.Downsampled(kShrink), folder, prefix + "2");
    }
    {  // 3 hills
        Painter p(kWidth, kHeight);
        // Begins the shading above the ridge's base of 380, so crests are lighter than valleys.
        FillBelow(p, 380, 30, set * 7 + 3, Banded(Shade(Hex(s.Hill), 1.12f), Shade(Hex(s.Hill), 0.85f), 330, kHeight));
        Save(p.Downsampled(kShrink), folder, prefix + "3");
    }
    {  // 4 near shapes
        Painter p(kWidth, kHeight);
        NearShapes(p, s, set);
        Save(p.Downsampled(kShrink), folder, prefix + "4");
    }
    {  // 5 ground
        Painter p(kWidth, kHeight);
        const Rgba g = Hex(s.Ground);
        p.Fill([](float, float y) { return 420.0f - y; }, Banded(Shade(g, 1.15f), Shade(g, 0.7f), 420, kHeight));
        // Negative for y between 420 and 426: a six-pixel strip in the hill colour along the
        // ground's top edge.
        p.Fill([](float, float y) { return std::abs(y - 423.0f) - 3.0f; }, Solid(Shade(Hex(s.Hill), 1.1f)));
        for (int i = 0; i < 16; ++i) {
            const float x = (i + 0.5f) * kWidth / 16;
            Wrapped(x, [&](float cx) {
                // The fractional part spreads the spots over heights 460 to 484, all below the
                // strip.
                p.Ellipse({cx, 460 + 24 * std::fmod(i * 0.61f, 1.0f)}, 18, 5, Solid(Shade(g, 0.8f)));
            });
        }
        Save(p.Downsampled(kShrink), folder, prefix + "5");
    }
}

}  // namespace

void DrawBackdrops(const std::string& folder) {
    // The bound has to match the length of kSchemes; with six layers each it yields 90 sprites.
    for (int set = 0; set < 15; ++set) DrawSet(folder, set);
}

}  // namespace art
