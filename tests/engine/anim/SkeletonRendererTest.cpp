/*
 * Drives a skeleton component with a headless renderer and checks the names it reports, its
 * tracks, the triangles it makes and the pixels that result. A new skeleton shows at once in names
 * and lengths, but the triangles are read only after a frame has run. Most tests share a fixture
 * that adds the renderer to the engine. The last one builds its own engine with a larger target
 * and compares the painted frame with the projected triangles.
 */
#include "../EngineFixture.hpp"

#include "engine/anim/SkeletonRenderer.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/render/RenderBackend.hpp"
#include "engine/render/Renderer.hpp"

#include <algorithm>
#include <cstdint>
#include <numeric>

using engine::SkeletonRenderer;

namespace {

// Adds the renderer after the base set-up and before a test spawns anything, so the first frame a
// component lives through can already draw it.
class SkeletonRendererTest : public HeadlessEngine {
protected:
    void SetUp() override {
        HeadlessEngine::SetUp();
        Game().AddSystem(std::make_unique<engine::Renderer>(engine::RenderBackend::CreateHeadless(108, 192)));
    }
};

// Averages over vertices and not over area, which is enough to tell which side of a point the
// shape leans to. An empty list gives 0 instead of a division by zero.
float MeanX(const std::vector<engine::Vertex>& vertices) {
    float sum = 0;
    for (const auto& v : vertices) sum += v.Position.x;
    return vertices.empty() ? 0 : sum / static_cast<float>(vertices.size());
}

}  // namespace

TEST_F(SkeletonRendererTest, ChoosingASkeletonByNameSwapsItAtOnce) {
    auto& view = Spawn<SkeletonRenderer>("monster");
    ASSERT_TRUE(view.SetSkeleton("monster00_small_Slime", "V1"));
    Frames(1);
    // Kept as a number, because the list itself changes with the next frame. The comparison at the
    // end works only while the two sets differ in their vertex count.
    const size_t slimeTriangles = view.LastTriangles().size();

    ASSERT_TRUE(view.SetSkeleton("monster12_Golem", "V3"));

    EXPECT_EQ(view.SkeletonName(), "monster12_Golem");
    EXPECT_EQ(view.SkinName(), "V3");
    EXPECT_EQ(view.CurrentAnimation(0), "Idle") << "the rebuilt skeleton plays its base animation";
    EXPECT_FLOAT_EQ(view.AnimationLength("Attack"), view.Data()->FindAnimation("Attack")->Duration);
    Frames(1);
    EXPECT_NE(view.LastTriangles().size(), slimeTriangles) << "the next frame draws the new set";
}

TEST_F(SkeletonRendererTest, UnknownNamesChangeNothing) {
    auto& view = Spawn<SkeletonRenderer>("monster");
    ASSERT_TRUE(view.SetSkeleton("monster05_Goblin", "V2"));
    engine::LogCapture log;

    EXPECT_FALSE(view.SetSkeleton("no_such_set"));
    // The heroine set does exist, so this is refused for being a path and not for being absent.
    EXPECT_FALSE(view.SetSkeleton("../skeletons/heroine"));
    EXPECT_FALSE(view.SetSkin("V9"));
    EXPECT_FALSE(view.SetAnimation(1, "Dance", true));
    EXPECT_FLOAT_EQ(view.AnimationLength("Dance"), 0.0f);

    EXPECT_EQ(view.SkeletonName(), "monster05_Goblin");
    EXPECT_EQ(view.SkinName(), "V2");
    EXPECT_EQ(view.CurrentAnimation(1), "");
    // One error for each of the five calls above, the length query included, although that one
    // answers 0 instead of false.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 5);
}

TEST_F(SkeletonRendererTest, AnimationLengthByNameAndTracks) {
    auto& view = Spawn<SkeletonRenderer>("heroine");
    ASSERT_TRUE(view.SetSkeleton("heroine"));

    ASSERT_TRUE(view.SetAnimation(0, "attack2", true));
    ASSERT_TRUE(view.SetAnimation(1, "hit", false));

    // "attack1" is not playing; its length is looked up by name, while CurrentLength reads the
    // animation on the track. Both 0.6 values come from the committed heroine data and have to
    // follow it.
    EXPECT_FLOAT_EQ(view.AnimationLength("attack1"), 0.6f);
    EXPECT_FLOAT_EQ(view.CurrentLength(0), 0.6f);
    EXPECT_EQ(view.CurrentAnimation(1), "hit");
}

TEST_F(SkeletonRendererTest, DrawsMirroredAtItsObjectIntoTheFrame) {
    auto& view = Spawn<SkeletonRenderer>("monster");
    ASSERT_TRUE(view.SetSkeleton("monster02_Wolf", "V1"));
    view.SetSortingOrder(7);
    view.GetTransform().SetPosition({5, -2, 0});
    Frames(1);
    const float facingRight = MeanX(view.LastTriangles());

    // Mirrors around the object's own x, not around the world's origin: a point 1 unit to the
    // right of it lands at 5 - 1.2 = 3.8. That is why both means are compared with 5.
    view.GetTransform().SetLocalScale({-1.2f, 1.2f, 1});
    Frames(1);

    EXPECT_GT(facingRight, 5.0f) << "the wolf's head is on its right";
    EXPECT_LT(MeanX(view.LastTriangles()), 5.0f) << "a negative x scale faces it left";
    ASSERT_FALSE(engine::DrawList::Current().Commands().empty());
    EXPECT_EQ(engine::DrawList::Current().Commands().back().SortingOrder, 7);
    // The equal sizes show that the list holds this frame's triangles of the one visible object,
    // with nothing kept from the frame before.
    EXPECT_EQ(engine::DrawList::Current().Vertices().size(), view.LastTriangles().size());
}

TEST(SkeletonRendererScreen, SlimeIsPaintedWhereItStandsAndNowhereElse) {
    engine::Engine game;
    auto& renderer = static_cast<engine::Renderer&>(
        game.AddSystem(std::make_unique<engine::Renderer>(engine::RenderBackend::CreateHeadless(216, 384))));
    // The test takes a single step, so that step has to paint.
    renderer.SetDrawEveryFrame(true);
    auto& slime = engine::GameObject::Create("slime").AddComponent<SkeletonRenderer>();
    ASSERT_TRUE(slime.SetSkeleton("monster00_small_Slime", "V1"));  // a green slime
    slime.GetTransform().SetPosition({5, -3, 0});

    game.Step();

    // Starts with the limits swapped, so the first vertex replaces all four. Pixel rows count
    // downwards, which makes the top the smallest y.
    float left = 1e9f, right = -1e9f, top = 1e9f, bottom = -1e9f;
    const engine::CameraView view = engine::Camera::MainView();
    for (const auto& v : slime.LastTriangles()) {
        const engine::Vec2 p = view.WorldToPixel(v.Position, 216, 384);
        left = std::min(left, p.x), right = std::max(right, p.x);
        top = std::min(top, p.y), bottom = std::max(bottom, p.y);
    }
    const auto& frame = renderer.Backend().Frame();
    int inside = 0, outside = 0;
    for (int y = 0; y < frame.Height(); ++y) {
        for (int x = 0; x < frame.Width(); ++x) {
            const uint32_t pixel = frame.Pixels()[y * frame.Width() + x];
            // Reads the colour byte by byte in memory order, so the test does not depend on how
            // the machine orders the bytes of an integer.
            const auto* rgba = reinterpret_cast<const uint8_t*>(&pixel);
            // Green must clearly lead: (60, 180, 90) counts, since 180 is above 100 and 110, while
            // a grey of equal parts does not. The background must therefore hold no such green.
            const bool green = rgba[1] > rgba[0] + 40 && rgba[1] > rgba[2] + 20;
            if (!green) continue;
            // One pixel of slack on each side, because vertices have fractional positions and
            // pixels do not.
            const bool within = x >= left - 1 && x <= right + 1 && y >= top - 1 && y <= bottom + 1;
            ++(within ? inside : outside);
        }
    }
    EXPECT_GT(inside, 20) << "the slime's body shows in its place";
    EXPECT_EQ(outside, 0) << "and nowhere else";
}
