/*
 * Describes an object's collision shape to the physics world and keeps that description current.
 * The first enabling creates the world's collider and stores its id; disabling only switches it
 * off, and destruction removes it. Setters save the new value and resend the whole shape if an id
 * exists, so values set earlier simply wait for creation.
 */
#include "engine/physics/Collider2D.hpp"

#include "engine/ComponentRegistry.hpp"
#include "engine/Engine.hpp"
#include "engine/Fields.hpp"
#include "engine/GameObject.hpp"
#include "engine/physics/PhysicsSystem.hpp"
#include "engine/physics/Rigidbody2D.hpp"

#include <cmath>

namespace engine {

bool Collider2D::CompareTag(std::string_view tag) const { return GetGameObject().CompareTag(tag); }

Rigidbody2D* Collider2D::AttachedRigidbody() const { return GetGameObject().GetComponent<Rigidbody2D>(); }

void Collider2D::SetTrigger(bool trigger) {
    if (trigger == m_trigger) return;
    m_trigger = trigger;
    RefreshShape();
}

void Collider2D::SetSize(Vec2 size) {
    if (size == m_size) return;
    m_size = size;
    RefreshShape();
}

void Collider2D::SetRadius(float radius) {
    if (radius == m_radius) return;
    m_radius = radius;
    RefreshShape();
}

void Collider2D::SetOffset(Vec2 offset) {
    if (offset == m_offset) return;
    m_offset = offset;
    RefreshShape();
}

void Collider2D::Serialize(Fields& f) {
    f("shape", m_shape);
    f("size", m_size);
    f("radius", m_radius);
    f("offset", m_offset);
    f("isTrigger", m_trigger);
}

// Sizes use the absolute scale, and a circle takes the larger axis because it cannot become an
// ellipse. With scale (-2, 3), a 1 by 1 box becomes 2 by 3, radius 0.5 becomes 1.5 and offset (1,
// 0) becomes (-2, 0).
ShapeSettings Collider2D::ScaledShape() const {
    const Vec3 scale = GetTransform().LossyScale();
    const float sx = std::fabs(scale.x), sy = std::fabs(scale.y);
    ShapeSettings shape;
    shape.Kind = IsCircle() ? ShapeKind::Circle : ShapeKind::Box;
    shape.Size = {m_size.x * sx, m_size.y * sy};
    shape.Radius = m_radius * std::max(sx, sy);
    // A mirrored object mirrors its collider's offset too.
    shape.Offset = {m_offset.x * scale.x, m_offset.y * scale.y};
    shape.Trigger = m_trigger;
    return shape;
}

BodySettings Collider2D::Body() const {
    if (const Rigidbody2D* body = AttachedRigidbody()) return body->Settings();
    // With no Rigidbody2D on the object, the default settings apply.
    return BodySettings{};
}

BodyPose Collider2D::TransformPose() const {
    const Vec3 position = GetTransform().Position();
    return {{position.x, position.y}, GetTransform().WorldRotationZ()};
}

void Collider2D::RefreshShape() {
    // Id 0 means nothing has been created yet. The engine test comes before Get, which needs a
    // current engine.
    if (m_id != 0 && Engine::Exists()) PhysicsSystem::Get().World().SetShape(m_id, ScaledShape());
}

void Collider2D::RefreshBody() {
    if (m_id != 0 && Engine::Exists()) PhysicsSystem::Get().World().SetBody(m_id, Body());
}

void Collider2D::OnEnable() {
    // Has to come first: it supplies the id without which RefreshBody does nothing. On a second
    // enabling it reuses the old body without resending its settings, so RefreshBody does that.
    PhysicsSystem::Get().Attach(*this);
    RefreshBody();
    if (Rigidbody2D* body = AttachedRigidbody()) body->ApplyPending();
}

void Collider2D::OnDisable() {
    // The id is kept, so the next enabling finds the same body again.
    if (m_id != 0) PhysicsSystem::Get().World().SetEnabled(m_id, false);
}

void Collider2D::OnDestroy() {
    if (m_id != 0 && Engine::Exists()) PhysicsSystem::Get().Detach(*this);
}

VELMIRE_COMPONENT(Collider2D)

}  // namespace engine
