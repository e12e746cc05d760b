#pragma once
// Transform: an object's place. Local values are stored; world values follow the parent chain
// (rotation about z composes in the plane, x and y angles are kept for the renderer).
#include "engine/Math.hpp"

namespace engine {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : m_owner(owner) {}

    [[nodiscard]] Vec3 LocalPosition() const { return m_localPosition; }
    void SetLocalPosition(Vec3 position) { m_localPosition = position; }
    [[nodiscard]] Vec3 EulerAngles() const { return m_eulerAngles; }  // local, degrees
    void SetEulerAngles(Vec3 degrees) { m_eulerAngles = degrees; }
    [[nodiscard]] Vec3 LocalScale() const { return m_localScale; }
    void SetLocalScale(Vec3 scale) { m_localScale = scale; }

    [[nodiscard]] Vec3 Position() const;  // world
    void SetPosition(Vec3 world);
    [[nodiscard]] float WorldRotationZ() const;  // degrees
    [[nodiscard]] Vec3 LossyScale() const;
    // Maps a point of this object's local space to world space.
    [[nodiscard]] Vec3 TransformPoint(Vec3 local) const;
    [[nodiscard]] Vec3 InverseTransformPoint(Vec3 world) const;
    void Translate(Vec3 delta) { SetPosition(Position() + delta); }

    [[nodiscard]] GameObject& GetGameObject() const { return m_owner; }

private:
    GameObject& m_owner;
    Vec3 m_localPosition{};
    Vec3 m_eulerAngles{};
    Vec3 m_localScale{1, 1, 1};
};

}  // namespace engine
