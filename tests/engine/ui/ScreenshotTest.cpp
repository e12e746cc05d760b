/*
 * Looks at the pixels the engine really draws. Two tests save a screenshot as a PNG in the temp
 * folder, load it back through SDL and test colours at places worked out from the scene; the last
 * changes the drawing size and reads it back. The screen is 540 by 960 pixels, half the canvas
 * size each way, and a world unit is 15 pixels about the screen centre at (270, 480), with world y
 * growing upwards.
 */
#include "UiFixture.hpp"

#include "engine/Application.hpp"
#include "engine/render/Renderer.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>

namespace {

// A field sprite, a framed panel and a Korean label in an unusual green, at the canvas centre.
constexpr const char* kScene = R"({"name": "UiTestScene", "objects": [
  {"name": "Camera", "components": [{"type": "Camera"}]},
  {"name": "Coin", "position": [0, 20, 0], "components": [{"type": "SpriteRenderer", "sprite": "coin", "size": [6, 6]}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "CanvasScaler"}], "children": [
    {"name": "Panel", "components": [{"type": "UiRect", "size": [800, 400]},
      {"type": "Image", "sprite": "ui_panel_frame", "imageType": "sliced", "border": [32, 32, 32, 32]}], "children": [
      {"name": "Label", "components": [{"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [-80, -80]},
        {"type": "Text", "text": "벨미르 키우기 <color=#FFFFFF>시작</color>", "fontSize": 64, "color": "#00FF66"}]}
    ]}
  ]}
]})";

// The label's #00FF66 is (0, 255, 102), which lies well inside these bounds. The white word in the
// markup fails on red, and glyph edges blended far towards the background drop out, so the count
// covers only nearly solid text pixels.
bool IsTextGreen(const uint8_t* p) {
    return p[0] < 40 && p[1] > 215 && p[2] > 70 && p[2] < 140;
}

}  // namespace

TEST_F(UiScene, ScreenshotDrawsTheTextGlyphsInsideTheirBoxOnly) {
    Load(kScene);
    const std::string path = (std::filesystem::temp_directory_path() / "velmire-ui-screenshot.png").string();

    ASSERT_TRUE(engine::Platform::SaveScreenshot(path));
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr);
    // RGBA32 puts the bytes in the order red, green, blue, alpha on any machine, so p[0] to p[2]
    // can be read directly whatever format the PNG was loaded in.
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);

    // The label's box in pixels: canvas (180, 800, 720, 320) at half scale.
    const SDL_Rect label{90, 400, 360, 160};
    int inside = 0, outside = 0, panel = 0, coin = 0;
    for (int y = 0; y < shot->h; ++y)
        for (int x = 0; x < shot->w; ++x) {
            // Rows are stepped by pitch, not by width times 4, because a surface may pad its rows.
            const auto* p = static_cast<const uint8_t*>(shot->pixels) + y * shot->pitch + x * 4;
            const bool in = x >= label.x && x < label.x + label.w && y >= label.y && y < label.y + label.h;
            if (IsTextGreen(p)) (in ? inside : outside)++;
            // The panel covers pixel rows 380..580. The coin, centred on row 180 and 90 pixels
            // high, ends near row 225, so starting below row 300 keeps its similar gold out of
            // this count.
            if (!in && y > 300 && y < 660 && p[0] > 200 && p[1] > 150 && p[2] < 110) ++panel;  // gold rim
            // The limit is row 180, the coin's centre, so just its upper half is counted.
            if (y < 480 - 20 * 15 && p[0] > 200 && p[1] > 150 && p[2] < 110) ++coin;           // above the panel
        }
    SDL_FreeSurface(shot);
    std::filesystem::remove(path);

    EXPECT_GT(inside, 400) << "the glyphs are drawn in the text colour inside the label";
    EXPECT_EQ(outside, 0) << "no pixel of the text colour lies outside the label";
    EXPECT_GT(panel, 500) << "the panel's rim is drawn";
    EXPECT_GT(coin, 100) << "the field sprite is drawn above the canvas centre";
}

namespace {

// A world canvas (a monster's bar) 300 x 40 canvas units at a scale of 0.02 world units, at (6, 10).
constexpr const char* kWorldBar = R"({"name": "UiTestScene", "objects": [
  {"name": "Camera", "components": [{"type": "Camera"}]},
  {"name": "Bar", "position": [6, 10, 0], "scale": [0.02, 0.02, 1],
   "components": [{"type": "Canvas", "worldSpace": true, "worldSize": [300, 40]}], "children": [
    {"name": "Fill", "components": [{"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [0.5, 1], "size": [0, 0]},
                                     {"type": "Image", "color": "#FF0000"}]}
  ]}
]})";

}  // namespace

// The bar is 300 x 0.02 = 6 units wide and 40 x 0.02 = 0.8 high, so it covers y 9.6..10.4. The
// samples at x 4 and x 8 sit well inside each half, and the one at y 11 is 9 pixels above the top
// edge.
TEST_F(UiScene, WorldCanvasDrawsAtItsObjectInTheField) {
    Load(kWorldBar);
    const std::string path = (std::filesystem::temp_directory_path() / "velmire-world-canvas.png").string();
    ASSERT_TRUE(engine::Platform::SaveScreenshot(path));
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr);
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    // Reads straight from the surface, so the three samples are stored in variables before it is
    // freed. The match is exact, which works because the points lie away from blended edges.
    auto red = [&](int x, int y) {
        const auto* p = static_cast<const uint8_t*>(shot->pixels) + y * shot->pitch + x * 4;
        return p[0] == 255 && p[1] == 0 && p[2] == 0;
    };

    // 15 pixels a world unit at 540 x 960: the bar spans x 3..9, the fill its left half (x 3..6).
    const bool leftHalf = red(270 + 4 * 15, 480 - 10 * 15);
    const bool rightHalf = red(270 + 8 * 15, 480 - 10 * 15);
    const bool above = red(270 + 4 * 15, 480 - 11 * 15);
    SDL_FreeSurface(shot);
    std::filesystem::remove(path);

    EXPECT_TRUE(leftHalf) << "the fill covers the left half of the bar";
    EXPECT_FALSE(rightHalf);
    EXPECT_FALSE(above) << "the bar is 0.8 units high about y 10";
}

TEST_F(UiScene, ScreenQualityLinesChangeTheDrawnSizeAndKeepTheShape) {
    Load(kScene);

    // 270 by 480 is half the start size in both directions, so the 9:16 shape stays. The height is
    // read from the backend too, so the size reported and the size drawn are both covered.
    engine::Application::SetScreenSize(270, 480);  // as the settings panel sets quality 0
    Frames(1);

    EXPECT_EQ(engine::Application::ScreenHeight(), 480);
    EXPECT_EQ(engine::Application::ScreenWidth(), 270);
    EXPECT_EQ(engine::Renderer::Current()->Backend().PixelHeight(), 480);
    engine::Platform::SetResolution(0, 0);
    Frames(1);
    EXPECT_EQ(engine::Application::ScreenHeight(), 960) << "0 lines draws at the screen's own size again";
}
