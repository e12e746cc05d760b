/*
 * Keeps objects and the physics world in agreement around a fixed step. Transforms go into the
 * world, the world steps, dynamic bodies write their poses back, and contacts are then reported to
 * the components on both sides. Each collider's m_synced holds the pose last exchanged, which is
 * how either direction tells a real move from its own earlier write. The map from id to collider
 * holds plain pointers, so Detach must run before a collider goes away.
 */
#include "engine/physics/PhysicsSystem.hpp"

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"

#include <cmath>

namespace engine {

namespace {

bool Moved(const BodyPose& a, const BodyPose& b) {
    // Compares exactly, with no tolerance, so even the smallest move is passed on.
    return a.Position.x != b.Position.x || a.Position.y != b.Position.y || a.AngleDegrees != b.AngleDegrees;
}

// The components that hear about a contact: a snapshot, since a hook may add or remove components.
std::vector<Ref<Component>> Listeners(const GameObject& object) {
    std::vector<Ref<Component>> listeners;
    for (const auto& component : object.Components()) listeners.emplace_back(component.get());
    return listeners;
}

}  // namespace

PhysicsSystem& PhysicsSystem::Get() {
    Engine& engine = Engine::Current();
    if (auto* system = engine.GetSystem<PhysicsSystem>()) return *system;
    return static_cast<PhysicsSystem&>(engine.AddSystem(std::make_unique<PhysicsSystem>()));
}

void PhysicsSystem::SetGravity(Vec2 gravity) {
    // Box2D keeps gravity per world; colliders keep their bodies, so build nothing anew.
    m_world.SetGravity(gravity);
}

void PhysicsSystem::Attach(Collider2D& collider) {
    const BodyPose pose = collider.TransformPose();
    if (collider.m_id == 0) {
        collider.m_id = m_world.Create(collider.Body(), collider.ScaledShape(), pose);
        m_colliders[collider.m_id] = &collider;
    } else {
        m_world.SetPose(collider.m_id, pose);
        // A collider enabled again starts at rest where its object is now, not with the speed it
        // had when disabled.
        m_world.SetVelocity(collider.m_id, {});
        m_world.SetEnabled(collider.m_id, true);
    }
    // Keeps the next PushTransforms from taking this pose for a new move.
    collider.m_synced = pose;
}

void PhysicsSystem::Detach(Collider2D& collider) {
    if (collider.m_id == 0) return;
    m_colliders.erase(collider.m_id);
    m_world.Destroy(collider.m_id);
    collider.m_id = 0;
}

void PhysicsSystem::PushTransforms() {
    for (auto& [id, collider] : m_colliders) {
        // Moves made while disabled are not lost: Attach sends the current pose on enabling.
        if (!m_world.Enabled(id)) continue;
        // Sent on each pass because a change of the object's scale calls none of the collider's
        // setters.
        m_world.SetShape(id, collider->ScaledShape());
        const BodyPose pose = collider->TransformPose();
        if (Moved(pose, collider->m_synced)) {
            m_world.SetPose(id, pose);
            collider->m_synced = pose;
        }
    }
}

void PhysicsSystem::PullTransforms() {
    for (auto& [id, collider] : m_colliders) {
        // Bodies of other types are led by their transforms and write nothing back.
        if (!m_world.Enabled(id) || collider->Body().Type != BodyType::Dynamic) continue;
        const BodyPose pose = m_world.Pose(id);
        if (!Moved(pose, collider->m_synced)) continue;
        Transform& transform = collider->GetTransform();
        // The simulation is flat, so the object's own depth is kept.
        transform.SetPosition({pose.Position.x, pose.Position.y, transform.Position().z});
        if (!collider->Body().FixedRotation) {
            Vec3 euler = transform.EulerAngles();
            // Adds only the turn since the last exchange, leaving the other two angles alone: from
            // 350 to 365 degrees adds 15.
            euler.z += pose.AngleDegrees - collider->m_synced.AngleDegrees;
            transform.SetEulerAngles(euler);
        }
        collider->m_synced = pose;
    }
}

void PhysicsSystem::Deliver(const std::vector<ContactEvent>& events) {
    for (const ContactEvent& event : events) {
        // Looked up by id for each event, because a hook run for an earlier one may have detached
        // either collider.
        auto a = m_colliders.find(event.A);
        auto b = m_colliders.find(event.B);
        if (a == m_colliders.end() || b == m_colliders.end()) continue;  // one side is gone
        const Ref<Collider2D> first = a->second, second = b->second;
        const bool enter = event.What == ContactEvent::Kind::Enter;
        auto tell = [enter](const Ref<Collider2D>& self, const Ref<Collider2D>& other) {
            if (!self.Get() || !other.Get()) return;
            for (const Ref<Component>& listener : Listeners(self.Get()->GetGameObject())) {
                Component* component = listener.Get();
                // Tested again for each listener: the hook before it may have destroyed this
                // component or the other collider.
                if (!component || !other.Get()) continue;
                if (enter) HookCaller::TriggerEnter2D(*component, *other.Get());
                else HookCaller::TriggerExit2D(*component, *other.Get());
            }
        };
        tell(first, second);
        tell(second, first);
    }
}

void PhysicsSystem::FixedStep(float dt) {
    PushTransforms();
    m_world.Step(dt);
    PullTransforms();
    // Comes last, so hooks see the positions after the step; transforms they change reach the
    // world with the next push.
    Deliver(m_world.TakeContactEvents());
}

std::vector<Ref<Collider2D>> PhysicsSystem::OverlapBox(Vec2 centre, Vec2 size, float angleDegrees, std::string_view tag) {
    PhysicsSystem& physics = Get();
    physics.PushTransforms();  // objects moved since the last step are found where they are now
    std::vector<Ref<Collider2D>> found;
    for (const ColliderId id : physics.m_world.OverlapBox(centre, size, angleDegrees)) {
        auto it = physics.m_colliders.find(id);
        if (it == physics.m_colliders.end()) continue;
        // An empty tag accepts every collider found.
        if (!tag.empty() && !it->second->CompareTag(tag)) continue;
        found.emplace_back(it->second);
    }
    return found;
}

}  // namespace engine
