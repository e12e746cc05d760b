// Icons, 96 x 96: currencies, menus, equipment kinds, skills, buffs and small controls.
#include "tools/art/Art.hpp"

#include <cmath>
#include <numbers>

namespace art {

namespace {

using engine::Palette;
// The drawing bodies use absolute coordinates on this canvas, so changing the size would crop or
// pad the icons, not scale them.
constexpr int kSize = 96;
constexpr float kPi = std::numbers::pi_v<float>;
const Rgba kWhite{1, 1, 1, 1};
const Rgba kInk = Hex("#1b1f33");

// Lighter at y0, darker at y1, and near the plain colour midway. The defaults suit a shape that
// fills the canvas; a smaller one passes its own top and bottom, or it would show just a slice of
// the gradient.
Paint Glossy(Rgba c, float y0 = 8, float y1 = 88) {
    return Vertical(Shade(c, 1.25f), Shade(c, 0.75f), y0, y1);
}

// Everything but the drop of the dark disc scales with r, so one routine serves the full icon and
// the small coin on a badge. That disc sits 3 pixels lower and shows as a rim; with cy = 46 and r
// = 38 it ends at 87, inside the canvas.
void Coin(Painter& p, Rgba c, float cx, float cy, float r) {
    p.Circle({cx, cy + 3}, r, Solid(Shade(c, 0.5f)));
    p.Circle({cx, cy}, r, Glossy(c, cy - r, cy + r));
    p.Ring({cx, cy}, r * 0.72f, r * 0.12f, Solid(Shade(c, 0.7f)));
    p.Ellipse({cx - r * 0.3f, cy - r * 0.42f}, r * 0.35f, r * 0.18f, Solid(Rgba{1, 1, 1, 0.45f}));
}

// Layers go from dark to light: an outline, the body inset within it, then the facets. Later
// shapes cover earlier ones, so the order matters.
void Gem(Painter& p, Rgba c) {
    const std::vector<P> outline{{48, 86}, {10, 38}, {26, 14}, {70, 14}, {86, 38}};
    p.Polygon(outline, Solid(Shade(c, 0.55f)));
    p.Polygon({{48, 80}, {16, 38}, {29, 19}, {67, 19}, {80, 38}}, Glossy(c, 19, 80));
    p.Polygon({{29, 19}, {67, 19}, {58, 38}, {38, 38}}, Solid(Shade(c, 1.4f)));
    // Shares the corners at 38 and 58 with the facet above, so no gap shows between them.
    p.Polygon({{38, 38}, {58, 38}, {48, 80}}, Solid(Shade(c, 1.1f)));
    p.Line({32, 24}, {40, 24}, 4, Solid(Rgba{1, 1, 1, 0.8f}));
}

void Crystal(Painter& p, Rgba c) {
    p.Polygon({{48, 6}, {72, 30}, {64, 84}, {32, 84}, {24, 30}}, Solid(Shade(c, 0.5f)));
    p.Polygon({{48, 11}, {67, 31}, {60, 79}, {36, 79}, {29, 31}}, Glossy(c, 11, 79));
    // The lit middle strip starts and ends at y 11 and 79 like the body, so it runs its full
    // height.
    p.Polygon({{48, 11}, {55, 31}, {48, 79}, {41, 31}}, Solid(Shade(c, 1.35f)));
}

// Has to be called before the symbol it carries, as its discs would cover anything drawn earlier.
// The inner face is centred on (48, 47) with radius 35, which is the room left for that symbol.
void Badge(Painter& p, Rgba c) {
    p.Circle({48, 50}, 42, Solid(Shade(c, 0.45f)));
    p.Circle({48, 47}, 42, Glossy(c, 5, 89));
    p.Circle({48, 47}, 35, Solid(Shade(c, 0.8f)));
}

using Draw = void (*)(Painter&);

// Name is also the sprite's file name, so two entries with one name would overwrite each other.
// Body is a plain function pointer, so the lambdas in the table cannot capture.
struct Icon {
    const char* Name;
    Draw Body;
};

// clang-format off
const Icon kIcons[] = {
    {"icon_gold", [](Painter& p) { Coin(p, Pal(Palette::Gold), 48, 46, 38); p.Star({48, 46}, 15, 7, 5, 0, Solid(Shade(Pal(Palette::Gold), 0.65f))); }},
    {"icon_diamond", [](Painter& p) { Gem(p, Pal(Palette::Diamond)); }},
    {"icon_redstone", [](Painter& p) { Crystal(p, Pal(Palette::Ruby)); }},
    {"icon_bizarre", [](Painter& p) { Crystal(p, Pal(Palette::Amethyst)); }},
    {"icon_fragment", [](Painter& p) {
        p.Polygon({{20, 30}, {56, 10}, {78, 44}, {50, 86}, {16, 66}}, Solid(Shade(Hex("#47d6c8"), 0.5f)));
        p.Polygon({{24, 32}, {55, 15}, {73, 44}, {49, 80}, {21, 63}}, Glossy(Hex("#47d6c8")));
        p.Line({33, 36}, {52, 50}, 3, Solid(Rgba{1, 1, 1, 0.7f})); }},
    {"icon_star", [](Painter& p) {
        p.Star({48, 52}, 42, 19, 5, 0, Solid(Shade(Pal(Palette::Gold), 0.5f)));
        p.Star({48, 49}, 38, 17, 5, 0, Glossy(Pal(Palette::Gold)));
        p.Star({48, 49}, 16, 7, 5, 0, Solid(Rgba{1, 1, 1, 0.5f})); }},
    {"icon_key", [](Painter& p) {
        // One paint for the whole key: its shade depends on y alone, so the ring and bars blend
        // where they overlap.
        const Paint k = Glossy(Pal(Palette::Gold));
        p.Ring({34, 34}, 18, 12, Solid(Shade(Pal(Palette::Gold), 0.5f)));
        p.Ring({34, 32}, 18, 10, k);
        p.Line({46, 44}, {80, 78}, 11, k);
        p.Line({66, 64}, {56, 74}, 9, k);
        p.Line({76, 74}, {68, 82}, 9, k); }},
    {"icon_cube", [](Painter& p) {
        const Rgba c = Pal(Palette::Sky);
        // The three faces meet at (48, 46), and their brightness steps from 1.35 to 1 to 0.65 put
        // the light above and to the left.
        p.Polygon({{48, 10}, {84, 28}, {48, 46}, {12, 28}}, Solid(Shade(c, 1.35f)));
        p.Polygon({{12, 28}, {48, 46}, {48, 88}, {12, 68}}, Solid(c));
        p.Polygon({{84, 28}, {48, 46}, {48, 88}, {84, 68}}, Solid(Shade(c, 0.65f))); }},
    {"icon_orb", [](Painter& p) {
        p.Circle({48, 50}, 38, Solid(Shade(Pal(Palette::Emerald), 0.45f)));
        // The gradient's centre lies up and left of the ball's, which makes a flat disc look
        // round.
        p.Circle({48, 48}, 36, Radial(Shade(Pal(Palette::Emerald), 1.5f), Shade(Pal(Palette::Emerald), 0.7f), {38, 36}, 48));
        p.Ellipse({38, 32}, 12, 7, Solid(Rgba{1, 1, 1, 0.6f})); }},
    {"icon_sword", [](Painter& p) {
        p.Polygon({{74, 8}, {88, 8}, {88, 22}, {40, 70}, {26, 56}}, Solid(Shade(Pal(Palette::Off), 0.55f)));
        p.Polygon({{76, 11}, {85, 11}, {85, 20}, {40, 65}, {31, 56}}, Glossy(Pal(Palette::Off)));
        // The guard runs across the blade's lower end, whose midpoint (33, 63) is also the
        // guard's, and so hides the cut edge.
        p.Line({22, 52}, {44, 74}, 10, Solid(Pal(Palette::Gold)));
        p.Line({30, 66}, {14, 82}, 9, Solid(Hex("#8a5a34")));
        p.Circle({12, 84}, 6, Solid(Pal(Palette::Gold))); }},
    {"icon_ring", [](Painter& p) {
        p.Ring({48, 56}, 27, 11, Solid(Shade(Pal(Palette::Gold), 0.5f)));
        p.Ring({48, 54}, 27, 9, Glossy(Pal(Palette::Gold)));
        // Drawn after the band so that the stone covers its top, where the band passes near y =
        // 27.
        p.Polygon({{48, 8}, {62, 22}, {48, 36}, {34, 22}}, Glossy(Pal(Palette::Ruby), 8, 36)); }},
    {"icon_pendant", [](Painter& p) {
        p.Line({24, 10}, {48, 44}, 4, Solid(Pal(Palette::Gold)));
        p.Line({72, 10}, {48, 44}, 4, Solid(Pal(Palette::Gold)));
        // The two cords meet at (48, 44), and this disc, whose top is at 38, covers the joint.
        p.Circle({48, 62}, 24, Solid(Pal(Palette::Gold)));
        p.Circle({48, 62}, 18, Glossy(Pal(Palette::Sky), 44, 80)); }},
    {"icon_pet", [](Painter& p) {
        const Paint c = Glossy(Hex("#f0a868"));
        p.Ellipse({48, 64}, 22, 18, c);
        // Toes and pad share one gradient, so the higher toes come out lighter.
        p.Circle({24, 40}, 9, c); p.Circle({40, 26}, 9, c); p.Circle({56, 26}, 9, c); p.Circle({72, 40}, 9, c); }},
    {"icon_mail", [](Painter& p) {
        p.RoundRect(8, 22, 80, 56, 8, Solid(Shade(Pal(Palette::Off), 0.6f)));
        p.RoundRect(10, 20, 76, 54, 7, Glossy(kWhite, 20, 74));
        p.Polygon({{12, 24}, {84, 24}, {48, 52}}, Solid(Shade(Pal(Palette::Off), 0.85f)));
        // The seal spans y 40 to 56 and covers the flap's tip at 52.
        p.Circle({48, 48}, 8, Solid(Pal(Palette::Ruby))); }},
    {"icon_gear", [](Painter& p) {
        const Rgba c = Pal(Palette::Off);
        for (int i = 0; i < 8; ++i) {
            const float a = i * kPi / 4;
            // Teeth start at radius 26, inside the disc of radius 30 that is painted next, so
            // their inner ends stay hidden.
            p.Line({48 + std::cos(a) * 26, 48 + std::sin(a) * 26}, {48 + std::cos(a) * 40, 48 + std::sin(a) * 40}, 14, Solid(c));
        }
        p.Circle({48, 48}, 30, Glossy(c));
        // The hole is painted in ink and is not transparent.
        p.Circle({48, 48}, 12, Solid(kInk)); }},
    {"icon_calendar", [](Painter& p) {
        p.RoundRect(10, 16, 76, 70, 10, Glossy(kWhite));
        p.RoundRect(10, 16, 76, 22, 10, Solid(Pal(Palette::Ruby)));
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 4; ++j) p.RoundRect(18.0f + j * 16, 44.0f + i * 13, 11, 9, 2, Solid(Shade(Pal(Palette::Off), 0.8f)));
        // Repaints one day of the grid: x = 18 + 2 * 16 = 50 and y = 44 + 13 = 57, the third
        // column of the second row. If the grid moves, this has to move with it.
        p.RoundRect(50, 57, 11, 9, 2, Solid(Pal(Palette::Accent))); }},
    {"icon_mission", [](Painter& p) {
        p.RoundRect(16, 10, 64, 78, 8, Glossy(Hex("#f2e2bd")));
        for (int i = 0; i < 3; ++i) {
            // Two strokes make each tick; both use (36, 38) plus the row's offset of 18, so they
            // join.
            p.Line({28, 32.0f + i * 18}, {36, 38.0f + i * 18}, 5, Solid(Pal(Palette::Emerald)));
            p.Line({36, 38.0f + i * 18}, {44, 28.0f + i * 18}, 5, Solid(Pal(Palette::Emerald)));
            p.Line({52, 34.0f + i * 18}, {70, 34.0f + i * 18}, 5, Solid(Hex("#8a7a5a")));
        } }},
    {"icon_chat", [](Painter& p) {
        p.RoundRect(8, 12, 80, 56, 22, Glossy(kWhite));
        p.Polygon({{24, 60}, {44, 64}, {18, 86}}, Solid(Rgba{0.9f, 0.9f, 0.92f, 1}));
        for (int i = 0; i < 3; ++i) p.Circle({30.0f + i * 18, 40}, 6, Solid(kInk)); }},
    {"icon_event", [](Painter& p) {
        p.RoundRect(12, 38, 72, 50, 6, Glossy(Pal(Palette::Ruby)));
        p.RoundRect(8, 26, 80, 18, 5, Glossy(Shade(Pal(Palette::Ruby), 1.2f), 26, 44));
        // Painted after box and lid so that the ribbon crosses both, from the lid's top at 26 to
        // the box's bottom at 88.
        p.RoundRect(42, 26, 12, 62, 2, Solid(Pal(Palette::Gold)));
        p.Ellipse({36, 20}, 13, 8, Solid(Pal(Palette::Gold)));
        p.Ellipse({60, 20}, 13, 8, Solid(Pal(Palette::Gold))); }},
    {"icon_pass", [](Painter& p) {
        p.RoundRect(6, 24, 84, 48, 8, Glossy(Pal(Palette::Amethyst)));
        p.Line({30, 28}, {30, 68}, 3, Solid(Rgba{1, 1, 1, 0.5f}));
        p.Star({58, 48}, 16, 7, 5, 0, Solid(Pal(Palette::Gold))); }},
    {"icon_shop", [](Painter& p) {
        p.RoundRect(14, 32, 68, 56, 10, Glossy(Pal(Palette::ButtonMain)));
        // Centred on the bag's top edge, so half of the handle stands above it.
        p.Ring({48, 32}, 17, 6, Solid(Shade(Pal(Palette::ButtonMain), 0.6f)));
        p.Circle({48, 58}, 9, Solid(Pal(Palette::Gold))); }},
    {"icon_dungeon", [](Painter& p) {
        p.RoundRect(10, 14, 76, 76, 36, Glossy(Hex("#8b8fa8")));
        // The radius is half the width of 44, which rounds the doorway into a full arch. Its
        // bottom lines up with the wall's at y = 90.
        p.RoundRect(26, 32, 44, 58, 22, Solid(kInk));
        p.Circle({48, 58}, 6, Solid(Pal(Palette::Accent))); }},
    {"icon_codex", [](Painter& p) {
        p.RoundRect(14, 10, 68, 78, 6, Solid(Shade(Hex("#7a4a2a"), 0.7f)));
        p.RoundRect(18, 10, 64, 74, 6, Glossy(Hex("#a5643a")));
        p.RoundRect(28, 22, 44, 16, 3, Solid(Pal(Palette::Gold))); }},
    {"icon_stats", [](Painter& p) {
        Badge(p, Pal(Palette::Ruby));
        p.Polygon({{48, 18}, {72, 46}, {58, 46}, {58, 74}, {38, 74}, {38, 46}, {24, 46}}, Solid(kWhite)); }},
    {"icon_summon", [](Painter& p) {
        p.Circle({48, 48}, 40, Radial(Shade(Pal(Palette::Amethyst), 1.6f), Shade(Pal(Palette::Amethyst), 0.5f), {40, 38}, 52));
        p.Star({48, 48}, 22, 6, 4, 0, Solid(Rgba{1, 1, 1, 0.9f})); }},
    {"icon_skill1", [](Painter& p) {
        Badge(p, Pal(Palette::Sky));
        p.Ring({48, 47}, 24, 5, Solid(kWhite)); p.Ring({48, 47}, 12, 4, Solid(Rgba{1, 1, 1, 0.7f})); }},
    {"icon_skill2", [](Painter& p) {
        Badge(p, Pal(Palette::Emerald));
        // Bars shrink downwards, their lengths being 36, 28, 20 and 12, which gives a funnel
        // shape.
        for (int i = 0; i < 4; ++i) p.Line({30.0f + i * 3, 26.0f + i * 12}, {66.0f - i * 5, 26.0f + i * 12}, 6, Solid(kWhite)); }},
    {"icon_skill3", [](Painter& p) {
        Badge(p, Pal(Palette::ButtonMain));
        p.Line({66, 24}, {42, 54}, 10, Solid(Rgba{1, 0.9f, 0.6f, 0.8f}));
        // Goes over the end of the streak at (42, 54), so the tail seems to come out of the ball.
        p.Circle({38, 58}, 14, Solid(kWhite)); }},
    {"icon_skill4", [](Painter& p) {
        Badge(p, Pal(Palette::Amethyst));
        p.Polygon({{54, 16}, {30, 52}, {46, 52}, {40, 80}, {66, 40}, {50, 40}}, Solid(kWhite)); }},
    {"icon_boss", [](Painter& p) {
        Badge(p, Hex("#4a1f2a"));
        // Horns come before the head, which then overlaps their inner corners.
        p.Polygon({{24, 22}, {36, 40}, {28, 44}}, Solid(Pal(Palette::Off)));
        p.Polygon({{72, 22}, {60, 40}, {68, 44}}, Solid(Pal(Palette::Off)));
        p.Circle({48, 52}, 20, Solid(Pal(Palette::Ruby)));
        p.Circle({40, 50}, 5, Solid(kInk)); p.Circle({56, 50}, 5, Solid(kInk)); }},
    {"icon_fever", [](Painter& p) {
        // The gradient range equals the flame's own extent, 6 to 90, unlike the default.
        p.Polygon({{48, 6}, {74, 44}, {70, 76}, {48, 90}, {26, 76}, {22, 44}, {36, 52}}, Glossy(Pal(Palette::Accent), 6, 90));
        p.Polygon({{48, 40}, {60, 62}, {56, 80}, {48, 84}, {40, 80}, {36, 62}}, Solid(Pal(Palette::Gold))); }},
    {"icon_wing", [](Painter& p) {
        for (int i = 0; i < 4; ++i)
            p.Ellipse({40.0f - i * 6, 28.0f + i * 14}, 30.0f - i * 4, 9, Glossy(Pal(Palette::Sky)));
        p.Circle({72, 30}, 10, Solid(kWhite)); }},
    {"icon_halo", [](Painter& p) {
        p.Ring({48, 48}, 36, 5, Solid(Pal(Palette::Gold)));
        p.Ring({48, 48}, 26, 3, Solid(Pal(Palette::Gold)));
        // The star's outer radius equals the inner ring's, so its tips touch that ring.
        p.Star({48, 48}, 26, 10, 6, 0, Solid(Rgba{1, 0.85f, 0.4f, 0.8f})); }},
    {"icon_buff_attack", [](Painter& p) { Badge(p, Pal(Palette::Ruby)); p.Line({30, 66}, {66, 30}, 10, Solid(kWhite)); p.Line({30, 30}, {66, 66}, 10, Solid(kWhite)); }},
    {"icon_buff_gold", [](Painter& p) { Badge(p, Shade(Pal(Palette::Gold), 0.8f)); Coin(p, Pal(Palette::Gold), 48, 46, 22); }},
    {"icon_buff_speed", [](Painter& p) {
        Badge(p, Pal(Palette::Emerald));
        // The second triangle begins at x = 48, before the first one ends at 54, so the two arrows
        // overlap.
        p.Polygon({{30, 26}, {54, 47}, {30, 68}}, Solid(kWhite)); p.Polygon({{48, 26}, {72, 47}, {48, 68}}, Solid(kWhite)); }},
    {"icon_ad", [](Painter& p) { Badge(p, Pal(Palette::ButtonCalm)); p.Polygon({{38, 28}, {68, 47}, {38, 66}}, Solid(kWhite)); }},
    {"icon_lock", [](Painter& p) {
        p.Ring({48, 38}, 17, 9, Solid(Shade(Pal(Palette::Off), 0.7f)));
        // The body starts at y = 40, just under the shackle's centre, and hides the lower half of
        // that ring.
        p.RoundRect(20, 40, 56, 46, 8, Glossy(Pal(Palette::Gold)));
        p.Circle({48, 58}, 7, Solid(kInk)); p.RoundRect(45, 60, 6, 14, 2, Solid(kInk)); }},
    {"icon_close", [](Painter& p) {
        p.Circle({48, 50}, 40, Solid(Shade(Pal(Palette::Ruby), 0.5f)));
        p.Circle({48, 47}, 40, Glossy(Pal(Palette::Ruby)));
        p.Line({32, 31}, {64, 63}, 10, Solid(kWhite)); p.Line({64, 31}, {32, 63}, 10, Solid(kWhite)); }},
    {"icon_back", [](Painter& p) {
        p.Polygon({{16, 48}, {48, 18}, {48, 36}, {82, 36}, {82, 60}, {48, 60}, {48, 78}}, Glossy(kWhite)); }},
    {"icon_plus", [](Painter& p) {
        p.Circle({48, 48}, 40, Glossy(Pal(Palette::Emerald)));
        p.Line({48, 26}, {48, 70}, 12, Solid(kWhite)); p.Line({26, 48}, {70, 48}, 12, Solid(kWhite)); }},
    {"icon_rank", [](Painter& p) {
        // Top and height add up to 88 for the three bars, so they stand on one line; changing a
        // height means changing its top as well.
        p.RoundRect(10, 52, 22, 36, 4, Glossy(Pal(Palette::Off)));
        p.RoundRect(37, 30, 22, 58, 4, Glossy(Pal(Palette::Gold)));
        p.RoundRect(64, 62, 22, 26, 4, Glossy(Hex("#d08a4a")));
        p.Star({48, 16}, 12, 5, 5, 0, Solid(Pal(Palette::Gold))); }},
    {"icon_rune", [](Painter& p) {
        p.Polygon({{48, 6}, {84, 48}, {48, 90}, {12, 48}}, Glossy(Hex("#5c6bd8")));
        p.Line({48, 26}, {48, 70}, 6, Solid(kWhite)); p.Line({36, 38}, {60, 58}, 6, Solid(kWhite)); }},
};
// clang-format on

}  // namespace

void DrawIcons(const std::string& folder) {
    for (const Icon& icon : kIcons) {
        // A new canvas for every icon, so nothing carries over from one body to the next.
        Painter p(kSize, kSize);
        icon.Body(p);
        Save(p, folder, icon.Name);
    }
}

}  // namespace art
