/*
 * Draws small lists into memory and reads single pixels back, so coverage, blending and coordinate
 * mapping are checked without a window. Each test fills a DrawList, clears the raster to opaque
 * black and draws with a camera and a screen fit. Clearing first matters, as the expected values
 * assume black underneath. The last tests cover shapes so flat or texture ranges so narrow that
 * rounding could make them vanish.
 */
#include "engine/render/SoftwareRasterizer.hpp"
#include "engine/render/Textures.hpp"

#include <SDL.h>
#include <cmath>

#include <gtest/gtest.h>

using engine::CameraView;
using engine::DrawList;
using engine::DrawSpace;
using engine::ScreenFit;
using engine::SoftwareRasterizer;
using engine::Vertex;

namespace {

// Reads one byte of a pixel in memory order: 0 is red, 1 green and 2 blue. Pixels lie row after
// row, and x and y are not checked, so they must be inside the raster.
uint8_t Channel(const SoftwareRasterizer& r, int x, int y, int c) {
    return reinterpret_cast<const uint8_t*>(&r.Pixels()[y * r.Width() + x])[c];
}

}  // namespace

TEST(SoftwareRasterizer, ScreenRectsCoverExactlyTheirPixelsAtTheCanvasScale) {
    SoftwareRasterizer raster(540, 960);
    DrawList list;
    list.AddRect({100, 200, 50, 40}, {1, 0, 0, 1}, 0, DrawSpace::Screen);  // canvas units: half in pixels

    raster.Clear({0, 0, 0, 1});
    raster.Draw(list, CameraView{}, ScreenFit::For(540, 960));

    // At scale 0.5 the rect covers x 50 to 74 and y 100 to 119. The right and bottom edges, 75 and
    // 120, are excluded, so neighbouring rects neither overlap nor leave a gap.
    EXPECT_EQ(Channel(raster, 50, 100, 0), 255);
    EXPECT_EQ(Channel(raster, 74, 119, 0), 255);
    EXPECT_EQ(Channel(raster, 75, 100, 0), 0);
    EXPECT_EQ(Channel(raster, 50, 120, 0), 0);
    EXPECT_EQ(Channel(raster, 49, 100, 0), 0);
}

TEST(SoftwareRasterizer, TrianglesSharingAnEdgeBlendEachPixelOnce) {
    SoftwareRasterizer raster(64, 64);
    DrawList list;
    // Half-transparent white over black gives 128 once; a pixel blended twice would come out near
    // 192, which makes a doubly drawn edge visible.
    const engine::Color half{1, 1, 1, 0.5f};
    // A rotated square split on its diagonal: the shared edge must not be drawn twice.
    const Vertex tris[6] = {{{10, 5}, half, {}}, {{58, 20}, half, {}}, {{40, 60}, half, {}},
                            {{10, 5}, half, {}}, {{40, 60}, half, {}}, {{3, 40}, half, {}}};
    list.AddTriangles(tris, 0, DrawSpace::Screen);

    raster.Clear({0, 0, 0, 1});
    // The fit, not the raster's own size, sets the scale, so canvas units are pixels here even
    // though the raster is only 64 by 64.
    raster.Draw(list, CameraView{}, ScreenFit::For(1080, 1920));  // canvas scale 1

    int drawn = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const int v = Channel(raster, x, y, 0);
            EXPECT_TRUE(v == 0 || v == 128) << "pixel " << x << "," << y << " blended " << v;
            drawn += v == 128;
        }
    // The shape covers roughly 1800 pixels, so this keeps an empty picture from passing the loop
    // above.
    EXPECT_GT(drawn, 1000);
}

TEST(SoftwareRasterizer, WorldSitsUnderScreenAndFollowsTheCamera) {
    SoftwareRasterizer raster(1080, 1920);
    DrawList list;
    list.AddRect({0, 0, 100, 100}, {0, 0, 1, 1}, 0, DrawSpace::Screen);
    list.AddRect({-18, 0, 1, 1}, {0, 1, 0, 1}, 99, DrawSpace::World);  // left edge, just above the centre line

    raster.Clear({0, 0, 0, 1});
    raster.Draw(list, CameraView{}, ScreenFit::For(1080, 1920));

    // 1080 pixels over 36 units make 30 pixels per unit. World y points up from the centre row
    // 960, so the green square fills rows 930 to 959: 940 is inside, 961 below it.
    EXPECT_EQ(Channel(raster, 10, 940, 1), 255) << "36 world units span the width: x -18 is the left edge";
    EXPECT_EQ(Channel(raster, 10, 961, 1), 0);
    EXPECT_EQ(Channel(raster, 40, 40, 2), 255);
}

TEST(SoftwareRasterizer, LargeTriangleWithANearlyFlatEdgeFillsEveryRow) {
    SoftwareRasterizer raster(1080, 1920);
    DrawList list;
    const engine::Color red{1, 0, 0, 1};
    // A big shape turned by a hair: its top edge rises a tiny fraction of a pixel across the screen.
    for (const float rise : {7.6e-6f, 1e-4f, 1e-3f}) {
        list.Clear();
        // Floats near 100 lie about 7.6e-6 apart, so the smallest rise is a single rounding step.
        // Row crossings computed from such an edge are extremely sensitive to rounding.
        const Vertex tris[3] = {{{0, 100}, red, {}}, {{1080, 100 + rise}, red, {}}, {{540, 1900}, red, {}}};
        list.AddTriangles(tris, 0, DrawSpace::Screen);
        raster.Clear({0, 0, 0, 1});
        raster.Draw(list, CameraView{}, ScreenFit::For(1080, 1920));

        int emptyRows = 0;
        // Column 540 runs through the lower tip, so the triangle covers it on every row tested.
        for (int y = 101; y < 1890; ++y) emptyRows += Channel(raster, 540, y, 0) != 255;
        EXPECT_EQ(emptyRows, 0) << "rise " << rise;
    }
}

TEST(SoftwareRasterizer, QuadSamplingAHairWideColumnOfItsTextureIsDrawn) {
    SDL_Surface* white = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(white, nullptr, 0xffffffffu);
    // The test does not free the surface after handing it over; it only releases the texture id at
    // the end.
    const engine::TextureId texture = engine::Textures::Adopt(white, "white");
    SoftwareRasterizer raster(1080, 1920);
    DrawList list;
    const engine::Color plain{1, 1, 1, 1};
    // The middle of a sliced panel whose borders meet: its u range is one rounding step wide.
    const float u0 = 10.0f / 21.0f, u1 = std::nextafter(u0, 1.0f);
    // Across 1000 pixels u changes by one float step, so anything worked out from the difference
    // in u is almost zero. That must not make the quad count as empty; pixels near both ends are
    // checked.
    const Vertex quad[6] = {{{0, 100}, plain, {u0, 0}}, {{1000, 100}, plain, {u1, 0}}, {{1000, 120}, plain, {u1, 1}},
                            {{0, 100}, plain, {u0, 0}}, {{1000, 120}, plain, {u1, 1}}, {{0, 120}, plain, {u0, 1}}};
    list.AddTriangles(quad, texture, 0, DrawSpace::Screen);

    raster.Clear({0, 0, 0, 1});
    raster.Draw(list, CameraView{}, ScreenFit::For(1080, 1920));

    EXPECT_EQ(Channel(raster, 10, 110, 0), 255);
    EXPECT_EQ(Channel(raster, 990, 110, 0), 255);
    engine::Textures::Release(texture);
}
