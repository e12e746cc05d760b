#pragma once
// Rigidbody2D: makes its object's collider a moving body: dynamic (gravity, forces, impulses),
// kinematic (moved by velocity only) or static. Without a Collider2D on the same object it does
// nothing. Pushes given before the body exists (the same frame it is enabled) wait for it.
#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/physics/PhysicsWorld.hpp"

#include <string>

namespace engine {

class Collider2D;

class Rigidbody2D : public Component {
public:
    enum class ForceMode { Force, Impulse };

    Rigidbody2D() = default;
    Rigidbody2D(const Rigidbody2D&) = delete;
    Rigidbody2D& operator=(const Rigidbody2D&) = delete;

    // Force: spread over the next fixed step (dv = F dt / m); Impulse: dv = J / m at once.
    void AddForce(Vec2 force, ForceMode mode = ForceMode::Force);
    [[nodiscard]] Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);

    [[nodiscard]] BodyType Type() const;
    void SetBodyType(BodyType type);
    [[nodiscard]] float GravityScale() const { return m_gravityScale; }
    void SetGravityScale(float scale);
    [[nodiscard]] float Mass() const { return m_mass; }
    void SetMass(float mass);

    void Serialize(Fields& fields) override;

private:
    friend class Collider2D;

    void OnEnable() override;
    [[nodiscard]] BodySettings Settings() const;
    [[nodiscard]] Collider2D* Collider() const;
    void ApplyPending();

    std::string m_bodyType = "Dynamic";  // "Dynamic", "Kinematic" or "Static"
    float m_gravityScale = 1;
    float m_mass = 1;
    float m_linearDrag = 0;
    bool m_fixedRotation = false;

    Vec2 m_pendingForce;
    Vec2 m_pendingImpulse;
    bool m_pendingVelocitySet = false;
    Vec2 m_pendingVelocity;
};

}  // namespace engine
