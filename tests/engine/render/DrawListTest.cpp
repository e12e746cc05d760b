/*
 * Checks how drawing commands are recorded, cut up and ordered before a renderer sees them. Adding
 * a shape stores a command with its submission number and the clip in force at that moment, and
 * its vertices go into a shared list. Sorted then gives the commands in drawing order.
 */
#include "engine/render/DrawList.hpp"

#include <gtest/gtest.h>

#include <vector>

using engine::Color;
using engine::DrawList;
using engine::DrawSpace;
using engine::Rect;

TEST(DrawList, SortsWorldUnderScreenThenByOrderThenBySubmission) {
    DrawList list;
    const Color white{1, 1, 1, 1};
    list.AddRect({0, 0, 1, 1}, white, 5, DrawSpace::Screen);               // 0
    list.AddRect({0, 0, 1, 1}, white, 9, DrawSpace::World);                // 1
    list.AddRect({0, 0, 1, 1}, white, -3, DrawSpace::World);               // 2
    list.AddRect({0, 0, 1, 1}, white, 0, DrawSpace::Screen);               // 3
    list.AddSprite("coin", {0, 0, 1, 1}, 0, white, 0, DrawSpace::Screen);  // 4

    // World commands come first, by order: 2 (-3) then 1 (9). Screen commands follow: 3 and 4
    // share order 0 and keep their submission order, then 0 (5). Order 9 in the world still lies
    // under order 0 on the screen.
    std::vector<uint32_t> order;
    for (const auto* command : list.Sorted()) order.push_back(command->Sequence);

    EXPECT_EQ(order, (std::vector<uint32_t>{2, 1, 3, 4, 0}));
}

TEST(DrawList, RepeatingUvWindowSplitsIntoPiecesInsideTheTexture) {
    DrawList list;

    // The window starts at u = 0.75 and is 1 wide, so it ends at 1.75 and crosses the seam at 1.
    // The pieces cover 0.25 and 0.75 of the width, 25 and 75 units.
    list.AddTexture(7, {0, 0, 100, 50}, {0.75f, 0, 1, 1}, {1, 1, 1, 1}, 0, DrawSpace::Screen);

    ASSERT_EQ(list.Vertices().size(), 12u) << "a window crossing one seam makes two quads";
    for (const auto& v : list.Vertices()) {
        EXPECT_GE(v.Uv.x, 0.0f);
        EXPECT_LE(v.Uv.x, 1.0f);
    }
    // Each quad takes six vertices, so the second starts at index 6; the first two of a quad span
    // its top edge.
    const float widthSum = (list.Vertices()[1].Position.x - list.Vertices()[0].Position.x) +
                           (list.Vertices()[7].Position.x - list.Vertices()[6].Position.x);
    EXPECT_FLOAT_EQ(list.Vertices()[1].Position.x, 25.0f) << "a quarter of the texture is a quarter of the rect";
    EXPECT_FLOAT_EQ(widthSum, 100.0f);
}

TEST(DrawList, ClipAppliesToScreenCommandsUntilPopped) {
    DrawList list;
    list.PushClip({10, 10, 100, 100});
    // Nested clips intersect: x 10 to 110 with 50 to 150 gives 50 to 110, and y 10 to 110 with 0
    // to 30 gives 10 to 30.
    list.PushClip({50, 0, 100, 30});
    list.AddRect({0, 0, 5, 5}, {1, 1, 1, 1}, 0, DrawSpace::Screen);
    list.PopClip();
    list.PopClip();
    list.AddRect({0, 0, 5, 5}, {1, 1, 1, 1}, 0, DrawSpace::Screen);

    ASSERT_EQ(list.Commands().size(), 2u);
    const auto& clipped = list.Commands()[0];
    EXPECT_TRUE(clipped.Clipped);
    EXPECT_FLOAT_EQ(clipped.Clip.x, 50);
    EXPECT_FLOAT_EQ(clipped.Clip.y, 10);
    EXPECT_FLOAT_EQ(clipped.Clip.w, 60);
    EXPECT_FLOAT_EQ(clipped.Clip.h, 20);
    EXPECT_FALSE(list.Commands()[1].Clipped);
}
