#pragma once
// Collider2D: a box or circle on its object, solid or a trigger. Triggers report contacts to the
// components of both objects through OnTriggerEnter2D / OnTriggerExit2D; the other side's tag is its
// object's tag. Disabling the component (or its object) takes it out of contacts and queries.
// A contact needs one dynamic body: give moving objects a Rigidbody2D (gravity scale 0 for walkers).
#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/physics/PhysicsWorld.hpp"

#include <string>
#include <string_view>

namespace engine {

class Rigidbody2D;

class Collider2D : public Component {
public:
    Collider2D() = default;
    Collider2D(const Collider2D&) = delete;
    Collider2D& operator=(const Collider2D&) = delete;

    [[nodiscard]] bool CompareTag(std::string_view tag) const;
    [[nodiscard]] bool IsTrigger() const { return m_trigger; }
    void SetTrigger(bool trigger);
    [[nodiscard]] bool IsCircle() const { return m_shape == "circle"; }
    [[nodiscard]] Vec2 Size() const { return m_size; }
    void SetSize(Vec2 size);
    [[nodiscard]] float Radius() const { return m_radius; }
    void SetRadius(float radius);
    [[nodiscard]] Vec2 Offset() const { return m_offset; }
    void SetOffset(Vec2 offset);
    [[nodiscard]] Rigidbody2D* AttachedRigidbody() const;

    void Serialize(Fields& fields) override;

private:
    friend class PhysicsSystem;
    friend class Rigidbody2D;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    [[nodiscard]] ShapeSettings ScaledShape() const;
    [[nodiscard]] BodySettings Body() const;
    [[nodiscard]] BodyPose TransformPose() const;
    void RefreshShape();
    void RefreshBody();

    std::string m_shape = "box";  // "box" or "circle"
    Vec2 m_size{1, 1};
    float m_radius = 0.5f;
    Vec2 m_offset;
    bool m_trigger = false;

    ColliderId m_id = 0;
    BodyPose m_synced;  // the pose last exchanged with the body
};

}  // namespace engine
