/*
 * Converts between local and world values by walking up the parent chain on every call. Nothing is
 * cached, so a change to a parent shows at once in its children. Position and TransformPoint call
 * each other, one level higher each time, until an object without a parent ends the walk.
 */
#include "engine/Transform.hpp"

#include "engine/GameObject.hpp"

#include <cmath>
#include <numbers>

namespace engine {
namespace {
Vec3 RotateZ(Vec3 p, float degrees) {
    if (degrees == 0) return p;
    const float r = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(r);
    const float s = std::sin(r);
    return {p.x * c - p.y * s, p.x * s + p.y * c, p.z};
}
}  // namespace

Vec3 Transform::Position() const {
    const GameObject* parent = m_owner.Parent();
    return parent ? parent->GetTransform().TransformPoint(m_localPosition) : m_localPosition;
}

void Transform::SetPosition(Vec3 world) {
    const GameObject* parent = m_owner.Parent();
    m_localPosition = parent ? parent->GetTransform().InverseTransformPoint(world) : world;
}

float Transform::WorldRotationZ() const {
    const GameObject* parent = m_owner.Parent();
    return m_eulerAngles.z + (parent ? parent->GetTransform().WorldRotationZ() : 0.0f);
}

Vec3 Transform::LossyScale() const {
    const GameObject* parent = m_owner.Parent();
    if (!parent) return m_localScale;
    const Vec3 p = parent->GetTransform().LossyScale();
    return {p.x * m_localScale.x, p.y * m_localScale.y, p.z * m_localScale.z};
}

// Scales, then rotates, then moves: at position (10,0,0), turned 90 degrees and scaled by 2, local
// (1,0,0) becomes (10,2,0).
Vec3 Transform::TransformPoint(Vec3 local) const {
    const Vec3 s = LossyScale();
    return Position() + RotateZ({local.x * s.x, local.y * s.y, local.z * s.z}, WorldRotationZ());
}

// Undoes TransformPoint in reverse order. An axis scaled to 0 has no inverse and gives 0 instead
// of a division by zero.
Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    const Vec3 s = LossyScale();
    const Vec3 p = RotateZ(world - Position(), -WorldRotationZ());
    auto div = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
    return {div(p.x, s.x), div(p.y, s.y), div(p.z, s.z)};
}

}  // namespace engine
