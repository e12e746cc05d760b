#pragma once
// PhysicsSystem: the engine's 2D physics. Every fixed step (0.02 s) it moves bodies to where game
// code put their objects, steps Box2D, moves objects of dynamic bodies to where Box2D put them, and
// then delivers the trigger contacts of that step to both sides, once each.
#include "engine/Ref.hpp"
#include "engine/System.hpp"
#include "engine/physics/PhysicsWorld.hpp"

#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class Collider2D;

class PhysicsSystem : public System {
public:
    // The system of the running engine, added on first use. The app adds it at start, so that it
    // is never added while the engine walks its systems.
    static PhysicsSystem& Get();

    // Every enabled collider whose shape overlaps the box (centre and size in world units, angle
    // in degrees), triggers included; with a tag, only the colliders of objects with that tag.
    [[nodiscard]] static std::vector<Ref<Collider2D>> OverlapBox(Vec2 centre, Vec2 size, float angleDegrees,
                                                                 std::string_view tag = {});

    [[nodiscard]] PhysicsWorld& World() { return m_world; }
    void SetGravity(Vec2 gravity);

    void FixedStep(float dt) override;

private:
    friend class Collider2D;

    void Attach(Collider2D& collider);
    void Detach(Collider2D& collider);
    void PushTransforms();
    void PullTransforms();
    void Deliver(const std::vector<ContactEvent>& events);

    PhysicsWorld m_world;
    std::unordered_map<ColliderId, Collider2D*> m_colliders;
};

}  // namespace engine
