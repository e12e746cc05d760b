#pragma once
// SkeletonData: one skeleton data set as loaded from assets/skeletons/<name>.json: bones, slots in
// drawing order, skins of coloured shapes and animations by name. Immutable once loaded; many
// skeletons share one. Posing and drawing live in Skeleton, playback in AnimationState.
#include "engine/Math.hpp"
#include "engine/anim/Skin.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct BoneData {
    std::string Name;
    int Parent = -1;  // index of the parent bone; -1 for the root
    float X = 0, Y = 0;
    float Rotation = 0;  // degrees, counter-clockwise
    float ScaleX = 1, ScaleY = 1;
};

struct SlotData {
    std::string Name;
    int Bone = 0;
    std::string Attachment;  // shown in the setup pose; empty: nothing
    Color Tint{1, 1, 1, 1};
};

enum class Curve { Linear, Stepped, Ease };

// Keys hold values relative to the setup pose: rotation and translation add, scale multiplies.
struct FloatKey {
    float Time = 0;
    float Value = 0;
    Curve Shape = Curve::Linear;
};
struct PairKey {
    float Time = 0;
    Vec2 Value;
    Curve Shape = Curve::Linear;
};
struct ColorKey {
    float Time = 0;
    Color Value{1, 1, 1, 1};
    Curve Shape = Curve::Linear;
};
struct AttachmentKey {
    float Time = 0;
    std::string Name;  // empty hides the slot
};

struct BoneTimeline {
    int Bone = 0;
    std::vector<FloatKey> Rotate;
    std::vector<PairKey> Translate;
    std::vector<PairKey> Scale;
};

struct SlotTimeline {
    int Slot = 0;
    std::vector<ColorKey> Tint;
    std::vector<AttachmentKey> Attachment;
};

struct Animation {
    std::string Name;
    float Duration = 0;  // s
    std::vector<BoneTimeline> Bones;
    std::vector<SlotTimeline> Slots;
};

class SkeletonData {
public:
    std::string Name;
    std::vector<BoneData> Bones;  // parents come before their children
    std::vector<SlotData> Slots;  // drawing order, back to front
    std::vector<Skin> Skins;      // "default" (when present) holds what every skin falls back to
    std::vector<Animation> Animations;
    std::string BaseAnimation;  // what a fresh renderer plays on track 0

    [[nodiscard]] int FindBone(std::string_view name) const;
    [[nodiscard]] int FindSlot(std::string_view name) const;
    [[nodiscard]] const Skin* FindSkin(std::string_view name) const;
    [[nodiscard]] const Skin* DefaultSkin() const { return FindSkin("default"); }
    [[nodiscard]] const Animation* FindAnimation(std::string_view name) const;
};

}  // namespace engine
