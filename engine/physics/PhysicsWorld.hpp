#pragma once
// PhysicsWorld: our face of one Box2D world. Each collider is one body with one fixture, known by
// an id. Contacts that involve a trigger are collected while Box2D runs (its world is locked then)
// and handed out after the step; nothing of ours is called from inside Box2D.
#include "engine/Math.hpp"

#include <cstdint>
#include <memory>
#include <set>
#include <unordered_map>
#include <vector>

class b2Body;
class b2World;

namespace engine {

enum class BodyType { Static, Kinematic, Dynamic };
enum class ShapeKind { Box, Circle };

struct BodySettings {
    BodyType Type = BodyType::Static;
    float GravityScale = 1;
    float Mass = 1;  // kg, whatever the shape's size
    float LinearDamping = 0;
    bool FixedRotation = false;
    friend bool operator==(const BodySettings&, const BodySettings&) = default;
};

struct ShapeSettings {
    ShapeKind Kind = ShapeKind::Box;
    Vec2 Size{1, 1};  // box, world units
    float Radius = 0.5f;  // circle
    Vec2 Offset;
    bool Trigger = false;
    float Friction = 0.4f;
    float Bounciness = 0;
    friend bool operator==(const ShapeSettings& a, const ShapeSettings& b) {
        return a.Kind == b.Kind && a.Size.x == b.Size.x && a.Size.y == b.Size.y && a.Radius == b.Radius &&
               a.Offset.x == b.Offset.x && a.Offset.y == b.Offset.y && a.Trigger == b.Trigger &&
               a.Friction == b.Friction && a.Bounciness == b.Bounciness;
    }
};

using ColliderId = uint32_t;

struct ContactEvent {
    enum class Kind { Enter, Exit };
    Kind What = Kind::Enter;
    ColliderId A = 0, B = 0;
};

struct BodyPose {
    Vec2 Position;
    float AngleDegrees = 0;
};

class PhysicsWorld {
public:
    static constexpr Vec2 kDefaultGravity{0, -9.81f};  // m/s²

    explicit PhysicsWorld(Vec2 gravity = kDefaultGravity);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    [[nodiscard]] ColliderId Create(const BodySettings& body, const ShapeSettings& shape, BodyPose pose);
    void Destroy(ColliderId id);  // its open trigger contacts end with an exit event
    [[nodiscard]] bool Exists(ColliderId id) const { return m_bodies.contains(id); }

    void SetEnabled(ColliderId id, bool enabled);
    [[nodiscard]] bool Enabled(ColliderId id) const;
    void SetShape(ColliderId id, const ShapeSettings& shape);
    void SetBody(ColliderId id, const BodySettings& body);

    void SetPose(ColliderId id, BodyPose pose);
    [[nodiscard]] BodyPose Pose(ColliderId id) const;
    [[nodiscard]] Vec2 Velocity(ColliderId id) const;
    void SetVelocity(ColliderId id, Vec2 velocity);
    void AddForce(ColliderId id, Vec2 force);      // acts through the next step, then is cleared
    void AddImpulse(ColliderId id, Vec2 impulse);  // changes the velocity at once

    void SetGravity(Vec2 gravity);
    void Step(float dt);
    [[nodiscard]] std::vector<ContactEvent> TakeContactEvents();

    // Every enabled collider whose shape overlaps the box, triggers included, each once.
    [[nodiscard]] std::vector<ColliderId> OverlapBox(Vec2 centre, Vec2 size, float angleDegrees) const;

private:
    class Listener;

    [[nodiscard]] b2Body* BodyOf(ColliderId id) const;
    void Refit(b2Body* body, const ShapeSettings& shape, const BodySettings& settings);
    void FindKinematicContacts();

    std::unique_ptr<b2World> m_world;
    std::unique_ptr<Listener> m_listener;
    std::unordered_map<ColliderId, b2Body*> m_bodies;
    std::unordered_map<ColliderId, std::pair<BodySettings, ShapeSettings>> m_settings;
    std::set<std::pair<ColliderId, ColliderId>> m_kinematicContacts;  // trigger contacts Box2D does not see
    ColliderId m_nextId = 1;
};

}  // namespace engine
