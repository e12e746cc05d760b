// velmire-art: draws every sprite of the game into a folder (assets/sprites/).
#include "tools/art/Art.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace art {

// Ends the whole run with status 1 on the first sprite that cannot be written, so callers need no
// check of their own. Sprites saved earlier stay on disk.
void Save(const Painter& painter, const std::string& folder, const std::string& name) {
    const std::string path = folder + "/" + name + ".png";
    if (!painter.SavePng(path)) {
        std::fprintf(stderr, "velmire-art: cannot write %s\n", path.c_str());
        std::exit(1);
    }
}

// Widgets: tintable bases (white with soft shading) and a few finished pieces.
void DrawWidgets(const std::string& folder) {
    const Rgba white{1, 1, 1, 1};
    {  // panel: tint it; 9-slice border 28
        Painter p(96, 96);
        // The darker base shows as a 3-pixel rim around the lighter face. The face is inset by 3
        // and its radius drops by 3 as well, 26 to 23, which keeps the rim equally wide around the
        // corners.
        p.RoundRect(0, 0, 96, 96, 26, Solid(Rgba{0.78f, 0.78f, 0.82f, 1}));
        p.RoundRect(3, 3, 90, 90, 23, Vertical(Rgba{0.93f, 0.93f, 0.96f, 1}, Rgba{0.82f, 0.82f, 0.86f, 1}, 0, 96));
        Save(p, folder, "ui_panel");
    }
    {  // framed panel: dark body, gold rim; 9-slice border 32
        Painter p(112, 112);
        p.RoundRect(0, 0, 112, 112, 30, Solid(Pal(engine::Palette::Frame)));
        // Each layer's radius is 30 minus its inset: 4 gives 26, 7 gives 23, 11 gives 19. Change
        // an inset and its radius together, or the rim thickens at the corners.
        p.RoundRect(4, 4, 104, 104, 26, Solid(Shade(Pal(engine::Palette::Frame), 0.55f)));
        p.RoundRect(7, 7, 98, 98, 23, Vertical(Pal(engine::Palette::Panel), Pal(engine::Palette::PanelDeep), 7, 105));
        p.RoundRectRing(11, 11, 90, 90, 19, 1.5f, Solid(Pal(engine::Palette::PanelLight, 0.9f)));
        Save(p, folder, "ui_panel_frame");
    }
    {  // button: tint it; 9-slice border 30 (24 top)
        Painter p(96, 96);
        // The dark base ends at y 96 and the face at 88, which leaves an 8-pixel lip below the
        // face. The base must be painted first, as later shapes cover earlier ones.
        p.RoundRect(0, 6, 96, 90, 24, Solid(Rgba{0.55f, 0.55f, 0.58f, 1}));
        p.RoundRect(0, 0, 96, 88, 24, Vertical(white, Rgba{0.84f, 0.84f, 0.86f, 1}, 0, 88));
        p.RoundRect(8, 6, 80, 30, 14, Solid(Rgba{1, 1, 1, 0.35f}));
        Save(p, folder, "ui_button");
    }
    {  // round button base
        Painter p(128, 128);
        // Same radius as the face but centred 6 pixels lower, so only a crescent at the bottom
        // stays visible.
        p.Circle({64, 68}, 60, Solid(Rgba{0.55f, 0.55f, 0.58f, 1}));
        p.Circle({64, 62}, 60, Vertical(white, Rgba{0.82f, 0.82f, 0.85f, 1}, 2, 122));
        p.Ellipse({64, 36}, 38, 20, Solid(Rgba{1, 1, 1, 0.3f}));
        Save(p, folder, "ui_round");
    }
    {  // flat circle: dots, radial cooldown covers
        Painter p(128, 128);
        p.Circle({64, 64}, 63, Solid(white));
        Save(p, folder, "ui_circle");
    }
    {  // slider track and fill: 9-slice border 14
        Painter p(64, 28);
        p.RoundRect(0, 0, 64, 28, 14, Solid(Rgba{0.05f, 0.06f, 0.1f, 0.85f}));
        p.RoundRectRing(0, 0, 64, 28, 14, 2, Solid(Rgba{1, 1, 1, 0.12f}));
        Save(p, folder, "ui_slider_track");
        Painter f(64, 28);
        // Inset by the track's 2-pixel ring, with the radius cut from 14 to 12, so the fill sits
        // inside the ring.
        f.RoundRect(2, 2, 60, 24, 12, Vertical(white, Rgba{0.8f, 0.8f, 0.82f, 1}, 2, 26));
        Save(f, folder, "ui_slider_fill");
    }
    {  // slider handle
        Painter p(72, 72);
        // A softness of 3 blurs the edge over three pixels, which makes this a shadow under the
        // handle.
        p.Circle({36, 38}, 32, Solid(Rgba{0, 0, 0, 0.35f}), 3);
        p.Circle({36, 35}, 30, Solid(Pal(engine::Palette::Frame)));
        p.Circle({36, 35}, 24, Vertical(white, Rgba{0.86f, 0.86f, 0.9f, 1}, 11, 59));
        Save(p, folder, "ui_slider_handle");
    }
    {  // toggle box and check mark
        Painter p(64, 64);
        p.RoundRect(2, 2, 60, 60, 14, Solid(Rgba{0.05f, 0.06f, 0.1f, 0.85f}));
        p.RoundRectRing(2, 2, 60, 60, 14, 3, Solid(Pal(engine::Palette::Frame)));
        Save(p, folder, "ui_toggle_box");
        Painter c(64, 64);
        // Both strokes share the point (27, 46), and their round ends close the joint.
        c.Line({14, 33}, {27, 46}, 9, Solid(white));
        c.Line({27, 46}, {51, 18}, 9, Solid(white));
        Save(c, folder, "ui_check");
    }
    {  // red dot
        Painter p(40, 40);
        p.Circle({20, 20}, 19, Solid(white));
        p.Circle({20, 20}, 15, Vertical(Hex("#ff6a5a"), Pal(engine::Palette::Ruby), 5, 35));
        Save(p, folder, "ui_reddot");
    }
    {  // input field: 9-slice border 20
        Painter p(64, 64);
        p.RoundRect(0, 0, 64, 64, 16, Solid(Rgba{0.04f, 0.05f, 0.09f, 0.9f}));
        p.RoundRectRing(0, 0, 64, 64, 16, 2.5f, Solid(Pal(engine::Palette::TextMuted, 0.8f)));
        Save(p, folder, "ui_field");
    }
    {  // soft glow: halos behind rewards, particles
        Painter p(64, 64);
        p.Fill([](float x, float y) { return std::hypot(x - 32, y - 32) - 31; },
               [](float x, float y) {
                   const float t = std::clamp(std::hypot(x - 32, y - 32) / 31.0f, 0.0f, 1.0f);
                   // Squaring makes the glow fade quickly and reach zero at the rim, so no edge
                   // shows: halfway out t is 0.5 and alpha 0.25.
                   return Rgba{1, 1, 1, (1 - t) * (1 - t)};
               });
        Save(p, folder, "fx_glow");
    }
}

}  // namespace art

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: velmire-art <output folder>\n");
        return 2;
    }
    const std::string folder = argv[1];
    // Creates missing parents too and accepts an existing folder. It must run before the drawing
    // calls, since Save does not create folders.
    std::filesystem::create_directories(folder);
    art::DrawWidgets(folder);
    art::DrawIcons(folder);
    art::DrawField(folder);
    art::DrawBackdrops(folder);
    std::printf("velmire-art: sprites written to %s\n", folder.c_str());
    return 0;
}
