#pragma once
// Skeleton: one posed instance of a SkeletonData: the bones' current local values and world
// transforms, each slot's attachment and tint, and the skin in use. It turns its pose into
// coloured triangles; it knows nothing of time (AnimationState poses it).
#include "engine/anim/SkeletonData.hpp"
#include "engine/anim/Skin.hpp"
#include "engine/render/DrawList.hpp"  // for: Vertex

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A 2D affine map: (x, y) -> (A x + B y + X, C x + D y + Y).
struct Affine {
    float A = 1, B = 0, C = 0, D = 1, X = 0, Y = 0;

    [[nodiscard]] Vec2 Apply(Vec2 p) const { return {A * p.x + B * p.y + X, C * p.x + D * p.y + Y}; }
    [[nodiscard]] Affine Then(const Affine& local) const;  // this * local
    [[nodiscard]] static Affine FromParts(float x, float y, float rotationDegrees, float scaleX, float scaleY);
};

struct BonePose {
    float X = 0, Y = 0, Rotation = 0, ScaleX = 1, ScaleY = 1;
    Affine World;
};

struct SlotPose {
    std::string Attachment;
    Color Tint{1, 1, 1, 1};
};

class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    [[nodiscard]] const SkeletonData& Data() const { return *m_data; }
    [[nodiscard]] const std::shared_ptr<const SkeletonData>& SharedData() const { return m_data; }

    // The skin is copied, so a combined skin made by the caller may go out of scope.
    void SetSkin(const Skin& skin);
    [[nodiscard]] bool SetSkin(std::string_view name);  // false: no such skin, skin unchanged
    [[nodiscard]] const std::string& SkinName() const;
    [[nodiscard]] const Skin* CurrentSkin() const { return m_skin ? &*m_skin : nullptr; }

    void SetToSetupPose();
    void SetBonesToSetupPose();
    void SetSlotsToSetupPose();
    void UpdateWorldTransform();

    [[nodiscard]] std::vector<BonePose>& Bones() { return m_bones; }
    [[nodiscard]] const std::vector<BonePose>& Bones() const { return m_bones; }
    [[nodiscard]] std::vector<SlotPose>& Slots() { return m_slots; }
    [[nodiscard]] const std::vector<SlotPose>& Slots() const { return m_slots; }

    // The attachment a slot shows now: the skin's, else the data's default skin's.
    [[nodiscard]] const ShapeAttachment* AttachmentOf(int slot) const;

    // Appends three vertices per triangle, mapped by `toWorld` after the bones and tinted.
    void AppendTriangles(const Affine& toWorld, Color tint, std::vector<Vertex>& out) const;

private:
    std::shared_ptr<const SkeletonData> m_data;
    std::optional<Skin> m_skin;
    std::vector<BonePose> m_bones;
    std::vector<SlotPose> m_slots;
};

}  // namespace engine
