/*
 * Keeps a body's settings as plain fields and passes them, along with any pushes, to physics
 * through the collider on the same object, which holds the body's id. Collider is the gate: while
 * it returns null, pushes gather in the m_pending fields and changed settings just stay in theirs.
 * ApplyPending later hands the pushes over and clears them. Setters that change a value call
 * RefreshBody on the collider.
 */
#include "engine/physics/Rigidbody2D.hpp"

#include "engine/ComponentRegistry.hpp"
#include "engine/Fields.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/PhysicsSystem.hpp"

namespace engine {

namespace {

// An unknown name gives Dynamic; OnEnable is where it gets logged.
BodyType TypeFromName(const std::string& name) {
    if (name == "Kinematic") return BodyType::Kinematic;
    if (name == "Static") return BodyType::Static;
    return BodyType::Dynamic;
}

const char* NameOf(BodyType type) {
    switch (type) {
        case BodyType::Kinematic: return "Kinematic";
        case BodyType::Static: return "Static";
        case BodyType::Dynamic: break;
    }
    return "Dynamic";
}

}  // namespace

Collider2D* Rigidbody2D::Collider() const {
    Collider2D* collider = GetGameObject().GetComponent<Collider2D>();
    // An id of 0 means that the collider has no body yet, which counts here as no collider at all.
    return collider && collider->m_id != 0 ? collider : nullptr;
}

void Rigidbody2D::AddForce(Vec2 force, ForceMode mode) {
    if (Collider2D* collider = Collider()) {
        PhysicsWorld& world = PhysicsSystem::Get().World();
        if (mode == ForceMode::Impulse) world.AddImpulse(collider->m_id, force);
        else world.AddForce(collider->m_id, force);
        return;
    }
    // Pushes add up while they wait: two of (1, 0) become (2, 0).
    Vec2& pending = mode == ForceMode::Impulse ? m_pendingImpulse : m_pendingForce;
    pending = pending + force;
}

Vec2 Rigidbody2D::Velocity() const {
    if (Collider2D* collider = Collider()) return PhysicsSystem::Get().World().Velocity(collider->m_id);
    return m_pendingVelocitySet ? m_pendingVelocity : Vec2{};
}

void Rigidbody2D::SetVelocity(Vec2 velocity) {
    if (Collider2D* collider = Collider()) {
        PhysicsSystem::Get().World().SetVelocity(collider->m_id, velocity);
        return;
    }
    m_pendingVelocitySet = true;
    m_pendingVelocity = velocity;
}

void Rigidbody2D::ApplyPending() {
    Collider2D* collider = Collider();
    if (!collider) return;
    PhysicsWorld& world = PhysicsSystem::Get().World();
    // The velocity goes first because it replaces what the body has, while an impulse adds to it:
    // a velocity of 2 and an impulse of 3 at mass 1 give 5. The other way round, the impulse would
    // be lost.
    if (m_pendingVelocitySet) world.SetVelocity(collider->m_id, m_pendingVelocity);
    if (m_pendingImpulse != Vec2{}) world.AddImpulse(collider->m_id, m_pendingImpulse);
    if (m_pendingForce != Vec2{}) world.AddForce(collider->m_id, m_pendingForce);
    m_pendingVelocitySet = false;
    m_pendingImpulse = m_pendingForce = Vec2{};
}

BodyType Rigidbody2D::Type() const { return TypeFromName(m_bodyType); }

void Rigidbody2D::SetBodyType(BodyType type) {
    if (type == Type()) return;
    m_bodyType = NameOf(type);
    if (Collider2D* collider = Collider()) collider->RefreshBody();
}

void Rigidbody2D::SetGravityScale(float scale) {
    if (scale == m_gravityScale) return;
    m_gravityScale = scale;
    if (Collider2D* collider = Collider()) collider->RefreshBody();
}

void Rigidbody2D::SetMass(float mass) {
    if (mass == m_mass) return;
    m_mass = mass;
    if (Collider2D* collider = Collider()) collider->RefreshBody();
}

BodySettings Rigidbody2D::Settings() const {
    // Filled by position, so the order must match the fields of BodySettings.
    return BodySettings{Type(), m_gravityScale, m_mass, m_linearDrag, m_fixedRotation};
}

void Rigidbody2D::Serialize(Fields& f) {
    f("bodyType", m_bodyType);
    f("gravityScale", m_gravityScale);
    f("mass", m_mass);
    f("linearDrag", m_linearDrag);
    f("fixedRotation", m_fixedRotation);
}

void Rigidbody2D::OnEnable() {
    if (m_bodyType != "Dynamic" && m_bodyType != "Kinematic" && m_bodyType != "Static")
        Log::Error("Rigidbody2D on '{}': unknown body type '{}', dynamic used", GetGameObject().Name(), m_bodyType);
    if (Collider2D* collider = Collider()) {
        // The refresh comes before the pushes, since Box2D ignores forces and impulses on a body
        // that is not dynamic.
        collider->RefreshBody();
        ApplyPending();
    }
}

VELMIRE_COMPONENT(Rigidbody2D)

}  // namespace engine
