/*
 * Holds a pose over shared constant data and turns it into triangles. The bone and slot poses run
 * parallel to the data's lists, so one index serves both and the vectors must keep their size.
 * Changes to local bone values reach AppendTriangles only after UpdateWorldTransform.
 */
#include "engine/anim/Skeleton.hpp"

#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float kDegreesToRadians = std::numbers::pi_v<float> / 180.0f;

// SkinName returns a reference, so the case without a skin needs a string that outlives the call.
const std::string kNoSkin;

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace

// The argument acts first, then this map: if this moves by (10,0) and the argument doubles, (1,0)
// goes to (12,0).
Affine Affine::Then(const Affine& l) const {
    return {A * l.A + B * l.C, A * l.B + B * l.D, C * l.A + D * l.C, C * l.B + D * l.D,
            A * l.X + B * l.Y + X, C * l.X + D * l.Y + Y};
}

Affine Affine::FromParts(float x, float y, float rotationDegrees, float scaleX, float scaleY) {
    const float angle = rotationDegrees * kDegreesToRadians;
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    return {c * scaleX, -s * scaleY, s * scaleX, c * scaleY, x, y};
}

// The sizes are read from m_data, not from the moved-from parameter, which works because m_data is
// declared before both vectors.
Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data)
    : m_data(std::move(data)), m_bones(m_data->Bones.size()), m_slots(m_data->Slots.size()) {
    SetToSetupPose();
    UpdateWorldTransform();
}

void Skeleton::SetSkin(const Skin& skin) { m_skin = skin; }

bool Skeleton::SetSkin(std::string_view name) {
    const Skin* skin = m_data->FindSkin(name);
    if (!skin) return false;
    m_skin = *skin;
    return true;
}

const std::string& Skeleton::SkinName() const { return m_skin ? m_skin->Name() : kNoSkin; }

void Skeleton::SetToSetupPose() {
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
    for (size_t i = 0; i < m_bones.size(); ++i) {
        const BoneData& bone = m_data->Bones[i];
        BonePose& pose = m_bones[i];
        pose.X = bone.X;
        pose.Y = bone.Y;
        pose.Rotation = bone.Rotation;
        pose.ScaleX = bone.ScaleX;
        pose.ScaleY = bone.ScaleY;
    }
}

void Skeleton::SetSlotsToSetupPose() {
    for (size_t i = 0; i < m_slots.size(); ++i) {
        m_slots[i].Attachment = m_data->Slots[i].Attachment;
        m_slots[i].Tint = m_data->Slots[i].Tint;
    }
}

// A single pass in index order, so a parent must come before its children in the data; otherwise a
// child would use the parent's transform from the previous call.
void Skeleton::UpdateWorldTransform() {
    for (size_t i = 0; i < m_bones.size(); ++i) {
        BonePose& pose = m_bones[i];
        const Affine local = Affine::FromParts(pose.X, pose.Y, pose.Rotation, pose.ScaleX, pose.ScaleY);
        const int parent = m_data->Bones[i].Parent;
        pose.World = parent < 0 ? local : m_bones[static_cast<size_t>(parent)].World.Then(local);
    }
}

// The fallback works per attachment, so a skin needs to hold only what differs from the default
// one. An empty name means the slot shows nothing.
const ShapeAttachment* Skeleton::AttachmentOf(int slot) const {
    const std::string& name = m_slots[static_cast<size_t>(slot)].Attachment;
    if (name.empty()) return nullptr;
    if (m_skin) {
        if (const ShapeAttachment* found = m_skin->Find(slot, name)) return found;
    }
    const Skin* fallback = m_data->DefaultSkin();
    return fallback ? fallback->Find(slot, name) : nullptr;
}

void Skeleton::AppendTriangles(const Affine& toWorld, Color tint, std::vector<Vertex>& out) const {
    for (size_t slot = 0; slot < m_slots.size(); ++slot) {
        const ShapeAttachment* shape = AttachmentOf(static_cast<int>(slot));
        if (!shape) continue;
        const Color slotTint = Multiply(tint, m_slots[slot].Tint);
        if (slotTint.a <= 0.0f) continue;
        const Affine map = toWorld.Then(m_bones[static_cast<size_t>(m_data->Slots[slot].Bone)].World);
        for (const uint16_t index : shape->Indices) {
            out.push_back(Vertex{map.Apply(shape->Points[index]), Multiply(slotTint, shape->Colors[index]), {0, 0}});
        }
    }
}

}  // namespace engine
