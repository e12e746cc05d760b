/*
 * Checks how marked-up text is split into runs of one colour each, and how the same markup is
 * stripped to plain text. Tags that cannot be understood must stay visible as text instead of
 * swallowing what the player should read.
 */
#include "engine/render/RichText.hpp"

#include <gtest/gtest.h>

using engine::Color;
using engine::ParseRichText;
using engine::TextRun;

namespace {
const Color kBase{1, 1, 1, 1};
const Color kOrange{0xF4 / 255.0f, 0x3F / 255.0f, 0, 1};

// Tints are compared with a small float tolerance, since channels such as 0xF4 / 255 are not
// exact.
void ExpectRun(const TextRun& run, const char* text, const Color& tint) {
    EXPECT_EQ(run.Text, text);
    EXPECT_FLOAT_EQ(run.Tint.r, tint.r);
    EXPECT_FLOAT_EQ(run.Tint.g, tint.g);
    EXPECT_FLOAT_EQ(run.Tint.b, tint.b);
    EXPECT_FLOAT_EQ(run.Tint.a, tint.a);
}
}  // namespace

TEST(RichText, ColourTagsSplitRunsAndRestoreTheOuterColour) {
    const auto runs = ParseRichText("스테이지 <color=#F43F00>1000</color> 이상", kBase);

    // Stops here on a wrong count, because the lines below index the runs. The spaces beside the
    // tags belong to the outer runs.
    ASSERT_EQ(runs.size(), 3u);
    ExpectRun(runs[0], "스테이지 ", kBase);
    ExpectRun(runs[1], "1000", kOrange);
    ExpectRun(runs[2], " 이상", kBase);
}

TEST(RichText, NamesBreaksAndBrokenTags) {
    struct Case {
        const char* Text;
        const char* Plain;
    };
    const Case cases[] = {
        {"<color=red>경고</color>", "경고"},
        {"첫 줄<br/>둘째 줄", "첫 줄\n둘째 줄"},
        {"a < b", "a < b"},                        // a lone bracket is text
        {"<color=#12>x</color>", "<color=#12>x"},  // a bad colour stays literal; the stray close is dropped
        {"<size=3>x", "<size=3>x"},                // unknown tags stay as written
        {"끝 <color=#fff", "끝 <color=#fff"},
    };
    // The source text is printed on failure to tell which case broke.
    for (const Case& c : cases) EXPECT_EQ(engine::StripRichText(c.Text), c.Plain) << c.Text;

    const auto named = ParseRichText("<color=red>경고</color>", kBase);
    ASSERT_EQ(named.size(), 1u);
    EXPECT_EQ(named[0].Tint.r, 1.0f);
    EXPECT_EQ(named[0].Tint.g, 0.0f);
}
