/*
 * Renders Korean text into surfaces and checks wrapping, the dropping of lines that do not fit,
 * and placement by anchor. Render returns the pixels with their offset inside the box, so the
 * tests add offset and size to see where the text lands. Each returned surface is freed by the
 * test.
 */
#include "engine/render/TextRenderer.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

using engine::TextAnchor;
using engine::TextRenderer;
using engine::TextStyle;

namespace {

// Counts rows with at least one pixel that is not fully transparent. It steps by pitch, since rows
// may be padded, and expects four bytes per pixel with alpha last.
int InkRows(SDL_Surface* s) {
    int rows = 0;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < s->w; ++x)
            if (row[x * 4 + 3] > 0) {
                ++rows;
                break;
            }
    }
    return rows;
}

}  // namespace

TEST(TextRenderer, KoreanTextWrapsInsideItsBox) {
    TextStyle style;
    style.Size = 40;

    const auto image = TextRenderer::Render("인터넷 연결상태를 확인해주세요", style, 300, 400, 1.0f);

    ASSERT_NE(image.Pixels, nullptr) << "Hangul must be drawn";
    EXPECT_GE(image.LineCount, 2) << "a text wider than its box wraps";
    EXPECT_LE(image.OffsetX + image.Pixels->w, 300);
    EXPECT_LE(image.OffsetY + image.Pixels->h, 400);
    EXPECT_GT(InkRows(image.Pixels), 0);
    SDL_FreeSurface(image.Pixels);
}

TEST(TextRenderer, LinesThatDoNotFitAreDroppedAndAlignmentPlacesTheBlock) {
    TextStyle style;
    style.Size = 40;
    style.Align = TextAnchor::LowerRight;

    // Four lines at size 40 in a box 60 high: one fits, a second would not.
    const auto one = TextRenderer::Render("하나\n둘\n셋\n넷", style, 400, 60, 1.0f);
    style.Align = TextAnchor::UpperLeft;
    const auto top = TextRenderer::Render("하나", style, 400, 200, 1.0f);
    style.Align = TextAnchor::LowerRight;
    const auto bottom = TextRenderer::Render("하나", style, 400, 200, 1.0f);

    EXPECT_EQ(one.LineCount, 1) << "a box one line high shows one line";
    ASSERT_NE(top.Pixels, nullptr);
    ASSERT_NE(bottom.Pixels, nullptr);
    // Same text and box for both, so only the anchor can account for the offsets moving from under
    // 10 to beyond 300 and 130.
    EXPECT_LT(top.OffsetX, 10);
    EXPECT_LT(top.OffsetY, 10);
    EXPECT_GT(bottom.OffsetX, 300);
    EXPECT_GT(bottom.OffsetY, 130);
    // This pointer was not checked above; SDL_FreeSurface accepts null.
    SDL_FreeSurface(one.Pixels);
    SDL_FreeSurface(top.Pixels);
    SDL_FreeSurface(bottom.Pixels);
}
