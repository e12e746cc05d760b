/*
 * Draws the advert panel from the state that Adverts reports and passes a press on the close
 * button back to it. The panel stores nothing between calls. Draw stacks its shapes by sorting
 * order, from the dimmed screen up to the cross, and shows either the digit or the close button.
 * HandleInput checks the same close-button state, so the two stay in step.
 */
#include "engine/services/AdvertPanel.hpp"

#include "engine/Input.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/services/RewardedAdvert.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// The layout is fixed in canvas units with y growing downwards. The card spans x 90 to 990 and y
// 360 to 1560, so the bar, the digit and the close button must stay within those limits.
constexpr Rect kScreen{0, 0, 1080, 1920};
constexpr Rect kCard{90, 360, 900, 1200};
constexpr Rect kCloseButton{850, 380, 120, 120};
constexpr Rect kBarTrack{150, 1460, 780, 36};
constexpr Color kDim{0, 0, 0, 0.85f};
constexpr Color kCardColor{0.16f, 0.18f, 0.26f, 1};
constexpr Color kArtColor{0.95f, 0.72f, 0.25f, 1};
constexpr Color kTrackColor{0.3f, 0.32f, 0.4f, 1};
constexpr Color kBarColor{0.35f, 0.8f, 0.45f, 1};
constexpr Color kCloseColor{0.9f, 0.9f, 0.92f, 1};
constexpr Color kCrossColor{0.15f, 0.15f, 0.18f, 1};

constexpr Rect kDigit{480, 1290, 120, 200};  // the seconds left, drawn as seven segments
constexpr float kSegment = 22;
constexpr Color kDigitColor{0.95f, 0.95f, 0.97f, 1};
// Segments a..g (top, upper right, lower right, bottom, lower left, upper left, middle) per digit.
constexpr unsigned char kSegments[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};

bool Inside(Rect r, Vec2 p) { return p.x >= r.x && p.x <= r.x + r.w && p.y >= r.y && p.y <= r.y + r.h; }

// A thick line from a to b as two triangles.
void AddLine(DrawList& list, Vec2 a, Vec2 b, float width, Color color, int order) {
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    // The lower limit avoids a division by zero when both ends coincide; the line then has no
    // area.
    const float length = std::max(1e-3f, std::sqrt(dx * dx + dy * dy));
    // Half the width, at right angles to the line: a horizontal line of width 12 gets an offset of
    // 6 up and down.
    const Vec2 n{-dy / length * width / 2, dx / length * width / 2};
    const Vertex v[6] = {
        {{a.x + n.x, a.y + n.y}, color, {}}, {{b.x + n.x, b.y + n.y}, color, {}}, {{b.x - n.x, b.y - n.y}, color, {}},
        {{a.x + n.x, a.y + n.y}, color, {}}, {{b.x - n.x, b.y - n.y}, color, {}}, {{a.x - n.x, a.y - n.y}, color, {}},
    };
    list.AddTriangles(v, order, DrawSpace::Screen);
}
// Draws the segments whose bits are set for the digit, which must be 0 to 9 because it indexes the
// table. The order of the rectangles must match the bit order.
void AddDigit(DrawList& list, int digit, Rect box, int order) {
    const float half = box.h / 2;
    const Rect segments[7] = {
        {box.x, box.y, box.w, kSegment},
        {box.x + box.w - kSegment, box.y, kSegment, half},
        {box.x + box.w - kSegment, box.y + half, kSegment, half},
        {box.x, box.y + box.h - kSegment, box.w, kSegment},
        {box.x, box.y + half, kSegment, half},
        {box.x, box.y, kSegment, half},
        {box.x, box.y + half - kSegment / 2, box.w, kSegment},
    };
    for (int i = 0; i < 7; ++i)
        if (kSegments[digit] & (1 << i)) list.AddRect(segments[i], kDigitColor, order, DrawSpace::Screen);
}
}  // namespace

Rect AdvertPanel::CloseButton() { return kCloseButton; }

void AdvertPanel::Draw() {
    if (!Adverts::PanelShown()) return;
    DrawList& list = DrawList::Current();
    list.AddRect(kScreen, kDim, kSortingOrder, DrawSpace::Screen);
    list.AddRect(kCard, kCardColor, kSortingOrder + 1, DrawSpace::Screen);
    list.AddRect({240, 620, 600, 600}, kArtColor, kSortingOrder + 2, DrawSpace::Screen);
    list.AddRect(kBarTrack, kTrackColor, kSortingOrder + 2, DrawSpace::Screen);
    // Keeps the division below defined when the countdown length is zero.
    const double total = std::max(1e-6, Adverts::CountdownSeconds());
    // The bar fills as time runs out: with 2 of 5 seconds left, done is 0.6 and the bar is 468 of
    // 780 wide.
    const float done = static_cast<float>(std::clamp(1.0 - Adverts::SecondsLeft() / total, 0.0, 1.0));
    list.AddRect({kBarTrack.x, kBarTrack.y, kBarTrack.w * done, kBarTrack.h}, kBarColor, kSortingOrder + 3,
                 DrawSpace::Screen);
    if (!Adverts::CloseButtonShown()) {
        // Rounding up shows 3 for 2.3 seconds, so 0 appears only when no time is left. There is a
        // single digit, so longer waits stay at 9.
        const int seconds = std::clamp(static_cast<int>(std::ceil(Adverts::SecondsLeft())), 0, 9);
        AddDigit(list, seconds, kDigit, kSortingOrder + 3);
        return;
    }
    list.AddRect(kCloseButton, kCloseColor, kSortingOrder + 3, DrawSpace::Screen);
    const Rect c = kCloseButton;
    constexpr float kInset = 30;
    // The two diagonals of the cross, the first from (880, 410) to (940, 470).
    AddLine(list, {c.x + kInset, c.y + kInset}, {c.x + c.w - kInset, c.y + c.h - kInset}, 12, kCrossColor,
            kSortingOrder + 4);
    AddLine(list, {c.x + c.w - kInset, c.y + kInset}, {c.x + kInset, c.y + c.h - kInset}, 12, kCrossColor,
            kSortingOrder + 4);
}

void AdvertPanel::HandleInput() {
    if (Adverts::CloseButtonShown() && Input::PointerDown() && Inside(kCloseButton, Input::PointerPosition()))
        Adverts::PressClose();
}

}  // namespace engine
