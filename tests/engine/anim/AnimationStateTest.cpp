/*
 * Follows skeletal animation from JSON text to a posed skeleton, with neither engine nor renderer.
 * One small rig is parsed for each test that needs it; a Skeleton holds the pose, and an
 * AnimationState holds the tracks that play over the same data. Update only moves time on and
 * Apply writes the pose, so bones and slots are read after an Apply. The remaining tests cover how
 * skins combine and which texts the parser refuses.
 */
#include "engine/anim/AnimationState.hpp"

#include "engine/anim/Skeleton.hpp"
#include "engine/anim/SkeletonJson.hpp"

#include <gtest/gtest.h>

#include <memory>

using engine::AnimationState;
using engine::Skeleton;
using engine::SkeletonData;
using engine::SkeletonJson;

namespace {

// Two bones; "swing" turns the arm, "nod" turns the head, "both" turns both, "fade" hides the hat.
constexpr const char* kRig = R"({
  "base": "swing",
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 1, "rotation": 10},
            {"name": "head", "parent": "root", "y": 2}],
  "slots": [{"name": "hat", "bone": "head", "attachment": "hat"}],
  "skins": {"default": {"hat": {"hat": {"type": "polygon", "points": [0, 0, 1, 0, 0, 1], "color": "#ff0000"}}},
            "blue": {"hat": {"hat": {"type": "ellipse", "rx": 0.5, "color": "#0000ff"}}}},
  "animations": {
    "swing": {"duration": 1, "bones": {"arm": {"rotate": [[0, 0], [1, 90]]}}},
    "nod": {"duration": 0.5, "bones": {"head": {"rotate": [[0, 0], [0.5, 30]]}}},
    "both": {"duration": 2, "bones": {"arm": {"rotate": [[0, -40]]}, "head": {"rotate": [[0, 5]]}}},
    "fade": {"duration": 1, "slots": {"hat": {"color": [[0, "#ffffffff"], [1, "#ffffff00"]],
                                              "attachment": [[0, "hat"], [0.5, null]]}}}
  }
})";

// Parses anew on each call, so no test sees another's data. The result is shared because both the
// skeleton and the animation state are built on it.
std::shared_ptr<const SkeletonData> Rig() {
    auto data = SkeletonJson::Parse(kRig, "rig");
    EXPECT_TRUE(data);
    return std::make_shared<const SkeletonData>(std::move(*data));
}

}  // namespace

TEST(AnimationState, TrackOneOverridesOnlyWhatItKeys) {
    auto data = Rig();
    Skeleton skeleton(data);
    AnimationState state(data);
    ASSERT_TRUE(state.SetAnimation(0, "swing", true));
    ASSERT_TRUE(state.SetAnimation(1, "nod", true));

    state.Update(0.25f);
    state.Apply(skeleton);

    // A key's angle is added to the bone's own rotation. "swing" goes from 0 to 90 in one second,
    // so 0.25 s gives 22.5 on top of the arm's 10.
    EXPECT_FLOAT_EQ(skeleton.Bones()[1].Rotation, 10 + 22.5f) << "track 0 still turns the arm";
    // "nod" reaches 30 in half a second, so 0.25 s is halfway, at 15; the head has no rotation of
    // its own.
    EXPECT_FLOAT_EQ(skeleton.Bones()[2].Rotation, 15) << "track 1 turns the head";
    // "both" has a single key for the arm, which applies from time 0, so no Update is needed.
    // Tracks replace and do not add up: the arm ends at 10 - 40 = -30, without the 22.5 of track
    // 0.
    ASSERT_TRUE(state.SetAnimation(1, "both", false));
    state.Apply(skeleton);
    EXPECT_FLOAT_EQ(skeleton.Bones()[1].Rotation, 10 - 40) << "track 1 keys the arm, so it wins";
}

TEST(AnimationState, LoopWrapsAndOneShotHoldsItsLastFrame) {
    auto data = Rig();
    Skeleton skeleton(data);
    AnimationState state(data);
    ASSERT_TRUE(state.SetAnimation(0, "swing", true));
    ASSERT_TRUE(state.SetAnimation(1, "fade", false));
    // Applies to both tracks: 0.625 s becomes 1.25 s. The looping one-second "swing" wraps to 0.25
    // s, again 22.5 degrees, while "fade" stops at its end, 1 s, where alpha is 0.
    state.SetTimeScale(2);

    state.Update(0.625f);  // 1.25 s of animation time
    state.Apply(skeleton);

    EXPECT_FLOAT_EQ(skeleton.Bones()[1].Rotation, 10 + 22.5f) << "a looping animation wraps";
    EXPECT_FLOAT_EQ(skeleton.Slots()[0].Tint.a, 0) << "a one-shot holds its last frame";
    // Attachment keys switch at their time and do not blend. The null key at 0.5 s reads back as
    // an empty name, and the lookup by slot then gives null.
    EXPECT_EQ(skeleton.Slots()[0].Attachment, "") << "the hat was hidden at 0.5 s";
    EXPECT_EQ(skeleton.AttachmentOf(0), nullptr);
}

TEST(AnimationState, UnknownAnimationLeavesTheTrackAsItWas) {
    auto data = Rig();
    AnimationState state(data);
    ASSERT_TRUE(state.SetAnimation(0, "nod", true));

    EXPECT_FALSE(state.SetAnimation(0, "nope", true));

    // Asserted first because the next line reads through it; an unused track has no current
    // animation.
    ASSERT_TRUE(state.Current(0));
    EXPECT_EQ(state.Current(0)->Name, "nod");
    EXPECT_FLOAT_EQ(data->FindAnimation("both")->Duration, 2.0f) << "an animation's length by name";
}

TEST(Skeleton, CombinedSkinTakesLaterPartsAndFallsBackToDefault) {
    auto data = Rig();
    Skeleton skeleton(data);
    engine::Skin combined("Combined Skin");

    skeleton.SetSkin(combined);
    const auto* fallback = skeleton.AttachmentOf(0);
    // Both skins fill the same hat slot, so the order of these two calls decides the result.
    // "blue" comes last and its #0000ff gives a blue channel of 1, where the default red hat has
    // 0.
    combined.AddSkin(*data->FindSkin("default"));
    combined.AddSkin(*data->FindSkin("blue"));
    // Set again after the parts were added, so the test does not depend on whether the earlier
    // call copied the still empty skin.
    skeleton.SetSkin(combined);
    const auto* worn = skeleton.AttachmentOf(0);

    ASSERT_TRUE(fallback);
    EXPECT_EQ(fallback->Points.size(), 3u) << "an empty skin shows the default skin's hat";
    ASSERT_TRUE(worn);
    EXPECT_FLOAT_EQ(worn->Colors[0].b, 1.0f) << "the later part replaces the earlier one";
    EXPECT_EQ(skeleton.SkinName(), "Combined Skin");
}

TEST(SkeletonJson, MalformedDataFailsWithoutThrowing) {
    // The first three are no JSON at all, the wrong top-level type and an empty bone list. The
    // others parse as JSON but do not hold together: an unknown parent, a slot on an unknown bone,
    // a polygon of three numbers (a point and a half), a key whose time is text, a coordinate that
    // is text, a colour with letters outside hex, and a base animation that is not defined.
    const char* cases[] = {
        "",
        "[]",
        R"({"bones": []})",
        R"({"bones": [{"name": "a", "parent": "b"}], "slots": [], "skins": {}})",
        R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "x"}], "skins": {}})",
        R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a"}],
            "skins": {"k": {"s": {"s": {"type": "polygon", "points": [0, 0, 1]}}}}})",
        R"({"bones": [{"name": "a"}], "slots": [], "skins": {}, "animations": {"x": {"bones": {"a": {"rotate": [["t"]]}}}}})",
        R"({"bones": [{"name": "a", "x": "far"}], "slots": [], "skins": {}})",
        R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a", "color": "#zz0000"}], "skins": {}})",
        R"({"base": "run", "bones": [{"name": "a"}], "slots": [], "skins": {}})",
    };
    for (const char* text : cases) EXPECT_FALSE(SkeletonJson::Parse(text, "bad")) << text;
}
