/*
 * Drives a Box2D world by collider id and turns trigger contacts into a queue of events. m_bodies
 * maps ids to bodies, and m_settings remembers what each body was last built from, so that setters
 * can skip unchanged values and Refit can rebuild the fixture. Events come from two sides: Box2D
 * calls the Listener, and FindKinematicContacts compares the overlaps with those of the step
 * before. Step runs both in a fixed order, and TakeContactEvents then empties the queue. Methods
 * given an unknown id do nothing or return a default value.
 */
#include "engine/physics/PhysicsWorld.hpp"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>
#include <utility>

namespace engine {

namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr float kDegreesToRadians = std::numbers::pi_v<float> / 180.0f;
constexpr float kMinimumExtent = 0.001f;  // world units; Box2D rejects degenerate shapes

ColliderId IdOf(b2Fixture* fixture) { return static_cast<ColliderId>(fixture->GetUserData().pointer); }

b2BodyType ToBox2D(BodyType type) {
    switch (type) {
        case BodyType::Dynamic: return b2_dynamicBody;
        case BodyType::Kinematic: return b2_kinematicBody;
        case BodyType::Static: break;
    }
    return b2_staticBody;
}

}  // namespace

class PhysicsWorld::Listener : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override { Record(contact, ContactEvent::Kind::Enter); }
    void EndContact(b2Contact* contact) override { Record(contact, ContactEvent::Kind::Exit); }

    std::vector<ContactEvent> Events;
    // While a fixture is rebuilt (a new size, a new body type) its contacts end in Box2D; they are
    // held here and only reported as ended if the next step does not find them again.
    bool Refitting = false;

    // Pairs still held after a step were not found again, so the refit really ended them. This has
    // to run after Box2D's step; before it, every rebuilt fixture would seem to have let go.
    void EndHeldContacts() {
        for (const auto& [low, high] : m_held) Events.push_back({ContactEvent::Kind::Exit, low, high});
        m_held.clear();
    }

private:
    void Record(b2Contact* contact, ContactEvent::Kind kind) {
        b2Fixture* a = contact->GetFixtureA();
        b2Fixture* b = contact->GetFixtureB();
        if (!a->IsSensor() && !b->IsSensor()) return;  // solid contacts are the solver's business
        const ColliderId idA = IdOf(a), idB = IdOf(b);
        // Box2D may name the two fixtures in either order, so the key is sorted: 7 and 3 give {3,
        // 7} both when the contact ends and when it is found again.
        const std::pair<ColliderId, ColliderId> pair{std::min(idA, idB), std::max(idA, idB)};
        if (kind == ContactEvent::Kind::Exit && Refitting) {
            m_held.insert(pair);
            return;
        }
        if (kind == ContactEvent::Kind::Enter && m_held.erase(pair) > 0) return;  // the same contact goes on
        Events.push_back({kind, idA, idB});
    }

    std::set<std::pair<ColliderId, ColliderId>> m_held;
};

PhysicsWorld::PhysicsWorld(Vec2 gravity)
    : m_world(std::make_unique<b2World>(b2Vec2(gravity.x, gravity.y))), m_listener(std::make_unique<Listener>()) {
    m_world->SetContactListener(m_listener.get());
}

// m_listener is declared after m_world and so is destroyed before it; without this the world would
// be left pointing at a dead listener.
PhysicsWorld::~PhysicsWorld() {
    // Destroying the world ends every contact; nobody listens any more.
    m_world->SetContactListener(nullptr);
}

b2Body* PhysicsWorld::BodyOf(ColliderId id) const {
    auto it = m_bodies.find(id);
    return it == m_bodies.end() ? nullptr : it->second;
}

// Replaces the fixture but keeps the body, so its id and pose survive. Create uses it too, with
// nothing to remove yet. Box2D does not allow fixtures to be made or destroyed during a step.
void PhysicsWorld::Refit(b2Body* body, const ShapeSettings& shape, const BodySettings& settings) {
    m_listener->Refitting = true;
    while (b2Fixture* old = body->GetFixtureList()) body->DestroyFixture(old);
    m_listener->Refitting = false;
    b2PolygonShape box;
    b2CircleShape circle;
    b2FixtureDef fixture;
    if (shape.Kind == ShapeKind::Circle) {
        circle.m_radius = std::max(kMinimumExtent, std::fabs(shape.Radius));
        circle.m_p.Set(shape.Offset.x, shape.Offset.y);
        fixture.shape = &circle;
    } else {
        // SetAsBox takes half extents, so a size of 2 by 1 is passed as 1 and 0.5. A negative size
        // counts as its absolute value, and a size of 0 becomes a box 0.002 wide.
        box.SetAsBox(std::max(kMinimumExtent, std::fabs(shape.Size.x) / 2), std::max(kMinimumExtent, std::fabs(shape.Size.y) / 2),
                     b2Vec2(shape.Offset.x, shape.Offset.y), 0);
        fixture.shape = &box;
    }
    fixture.isSensor = shape.Trigger;
    fixture.friction = shape.Friction;
    fixture.restitution = shape.Bounciness;
    fixture.density = 1;
    fixture.userData.pointer = body->GetUserData().pointer;
    body->CreateFixture(&fixture);
    // The type comes after the fixture, and the mass after both: a change of type or of fixed
    // rotation makes Box2D work out the mass from the fixtures again, which would overwrite a mass
    // set earlier.
    body->SetType(ToBox2D(settings.Type));
    body->SetGravityScale(settings.GravityScale);
    body->SetLinearDamping(settings.LinearDamping);
    body->SetFixedRotation(settings.FixedRotation);
    if (settings.Type == BodyType::Dynamic) {
        b2MassData mass;
        body->GetMassData(&mass);
        // Density 1 makes the computed mass equal to the shape's area. Inertia is scaled by the
        // same ratio as the mass: a 2 by 2 box weighs 4, so a Mass of 2 halves its inertia.
        mass.I = mass.mass > 0 ? mass.I * settings.Mass / mass.mass : 0;
        // Box2D takes a mass of 0 as 1 kg; the floor keeps such a body light instead.
        mass.mass = std::max(1e-4f, settings.Mass);
        body->SetMassData(&mass);
    }
}

ColliderId PhysicsWorld::Create(const BodySettings& settings, const ShapeSettings& shape, BodyPose pose) {
    // Ids count up from 1, which leaves 0 free to mean no body.
    const ColliderId id = m_nextId++;
    b2BodyDef def;
    def.type = ToBox2D(settings.Type);
    def.position.Set(pose.Position.x, pose.Position.y);
    def.angle = pose.AngleDegrees * kDegreesToRadians;
    // Sleeping bodies would miss trigger contacts with bodies that are moved by hand.
    def.allowSleep = false;
    // Must be set before Refit, which copies it into the fixture, where IdOf reads it.
    def.userData.pointer = id;
    b2Body* body = m_world->CreateBody(&def);
    Refit(body, shape, settings);
    m_bodies.emplace(id, body);
    m_settings.emplace(id, std::make_pair(settings, shape));
    return id;
}

void PhysicsWorld::Destroy(ColliderId id) {
    b2Body* body = BodyOf(id);
    if (!body) return;
    // Box2D ends the body's contacts here, which queues their exits at once. A pair known from
    // FindKinematicContacts gets its exit in the next step, when the body is no longer found.
    m_world->DestroyBody(body);
    m_bodies.erase(id);
    m_settings.erase(id);
}

// Disabling takes the fixture out of Box2D's broad phase, which ends its contacts and hides it
// from the overlap queries; after enabling, the next step finds its contacts anew.
void PhysicsWorld::SetEnabled(ColliderId id, bool enabled) {
    if (b2Body* body = BodyOf(id); body && body->IsEnabled() != enabled) body->SetEnabled(enabled);
}

bool PhysicsWorld::Enabled(ColliderId id) const {
    const b2Body* body = BodyOf(id);
    return body && body->IsEnabled();
}

void PhysicsWorld::SetShape(ColliderId id, const ShapeSettings& shape) {
    b2Body* body = BodyOf(id);
    if (!body) return;
    // Entries of m_bodies and m_settings are added and removed together, so this finds the
    // existing one and does not insert a default.
    auto& [bodySettings, shapeSettings] = m_settings[id];
    if (shapeSettings == shape) return;
    shapeSettings = shape;
    Refit(body, shape, bodySettings);
}

void PhysicsWorld::SetBody(ColliderId id, const BodySettings& settings) {
    b2Body* body = BodyOf(id);
    if (!body) return;
    auto& [bodySettings, shapeSettings] = m_settings[id];
    if (bodySettings == settings) return;
    bodySettings = settings;
    Refit(body, shapeSettings, bodySettings);
}

void PhysicsWorld::SetPose(ColliderId id, BodyPose pose) {
    if (b2Body* body = BodyOf(id)) body->SetTransform(b2Vec2(pose.Position.x, pose.Position.y), pose.AngleDegrees * kDegreesToRadians);
}

BodyPose PhysicsWorld::Pose(ColliderId id) const {
    const b2Body* body = BodyOf(id);
    if (!body) return {};
    return {{body->GetPosition().x, body->GetPosition().y}, body->GetAngle() / kDegreesToRadians};
}

Vec2 PhysicsWorld::Velocity(ColliderId id) const {
    const b2Body* body = BodyOf(id);
    if (!body) return {};
    return {body->GetLinearVelocity().x, body->GetLinearVelocity().y};
}

void PhysicsWorld::SetVelocity(ColliderId id, Vec2 velocity) {
    if (b2Body* body = BodyOf(id)) body->SetLinearVelocity(b2Vec2(velocity.x, velocity.y));
}

void PhysicsWorld::AddForce(ColliderId id, Vec2 force) {
    if (b2Body* body = BodyOf(id)) body->ApplyForceToCenter(b2Vec2(force.x, force.y), true);
}

void PhysicsWorld::AddImpulse(ColliderId id, Vec2 impulse) {
    if (b2Body* body = BodyOf(id)) body->ApplyLinearImpulseToCenter(b2Vec2(impulse.x, impulse.y), true);
}

void PhysicsWorld::SetGravity(Vec2 gravity) { m_world->SetGravity(b2Vec2(gravity.x, gravity.y)); }

void PhysicsWorld::Step(float dt) {
    m_world->Step(dt, kVelocityIterations, kPositionIterations);
    m_listener->EndHeldContacts();
    FindKinematicContacts();
}

void PhysicsWorld::FindKinematicContacts() {
    // Box2D pairs nothing without a dynamic body; trigger contacts of a kinematic body with
    // kinematic or static ones are found here, and reported like Box2D's when they begin or end.
    struct Query : b2QueryCallback {
        b2Fixture* Self = nullptr;
        std::set<std::pair<ColliderId, ColliderId>>* Found = nullptr;
        bool ReportFixture(b2Fixture* other) override {
            b2Body* body = other->GetBody();
            if (body == Self->GetBody() || body->GetType() == b2_dynamicBody) return true;
            if (!Self->IsSensor() && !other->IsSensor()) return true;
            // The query goes by bounding boxes, which Box2D keeps a little larger than the shapes,
            // so a hit is only a candidate until the shapes themselves are tested.
            if (b2TestOverlap(Self->GetShape(), 0, other->GetShape(), 0, Self->GetBody()->GetTransform(),
                              body->GetTransform())) {
                const ColliderId a = IdOf(Self), b = IdOf(other);
                // Two kinematic bodies find each other in turn; the sorted pair in a set keeps
                // that to one contact: 4 and 9 give {4, 9} both times.
                Found->insert({std::min(a, b), std::max(a, b)});
            }
            return true;
        }
    } query;
    std::set<std::pair<ColliderId, ColliderId>> touching;
    query.Found = &touching;
    for (const auto& [id, body] : m_bodies) {
        if (body->GetType() != b2_kinematicBody || !body->IsEnabled()) continue;
        for (b2Fixture* fixture = body->GetFixtureList(); fixture != nullptr; fixture = fixture->GetNext()) {
            b2AABB bounds;
            fixture->GetShape()->ComputeAABB(&bounds, body->GetTransform(), 0);
            query.Self = fixture;
            m_world->QueryAABB(&query, bounds);
        }
    }
    // A pair only in the old set has ended, one only in the new set has begun, and one in both
    // stays silent. A fixture rebuilt between two steps therefore causes no event here if it still
    // touches.
    for (const auto& pair : m_kinematicContacts)
        if (!touching.contains(pair)) m_listener->Events.push_back({ContactEvent::Kind::Exit, pair.first, pair.second});
    for (const auto& pair : touching)
        if (!m_kinematicContacts.contains(pair))
            m_listener->Events.push_back({ContactEvent::Kind::Enter, pair.first, pair.second});
    m_kinematicContacts = std::move(touching);
}

// Moves the queue out and leaves it empty, so each event is handed out once; events of several
// steps pile up until this is called.
std::vector<ContactEvent> PhysicsWorld::TakeContactEvents() { return std::exchange(m_listener->Events, {}); }

std::vector<ColliderId> PhysicsWorld::OverlapBox(Vec2 centre, Vec2 size, float angleDegrees) const {
    b2PolygonShape box;
    box.SetAsBox(std::max(kMinimumExtent, std::fabs(size.x) / 2), std::max(kMinimumExtent, std::fabs(size.y) / 2));
    const b2Transform where(b2Vec2(centre.x, centre.y), b2Rot(angleDegrees * kDegreesToRadians));
    b2AABB bounds;
    box.ComputeAABB(&bounds, where, 0);

    struct Query : b2QueryCallback {
        const b2PolygonShape* Box;
        const b2Transform* Where;
        std::vector<ColliderId> Found;
        bool ReportFixture(b2Fixture* fixture) override {
            if (b2TestOverlap(Box, 0, fixture->GetShape(), 0, *Where, fixture->GetBody()->GetTransform()))
                Found.push_back(IdOf(fixture));
            return true;
        }
    } query;
    query.Box = &box;
    query.Where = &where;
    m_world->QueryAABB(&query, bounds);
    std::sort(query.Found.begin(), query.Found.end());
    query.Found.erase(std::unique(query.Found.begin(), query.Found.end()), query.Found.end());
    return query.Found;
}

}  // namespace engine
