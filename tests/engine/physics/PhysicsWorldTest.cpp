/*
 * Checks the physics world directly, with no game objects or engine loop around it. Each test
 * creates shapes by settings and position, calls Step with a fixed 0.02 s where time matters, and
 * looks at contact events, box queries or velocities. Contact events pile up inside the world
 * until TakeContactEvents hands them over, so where a test takes them decides which steps they
 * cover.
 */
#include "engine/physics/PhysicsWorld.hpp"

#include <gtest/gtest.h>

#include <vector>

using engine::BodySettings;
using engine::BodyType;
using engine::ContactEvent;
using engine::PhysicsWorld;
using engine::ShapeSettings;

namespace {

const BodySettings kWalker{BodyType::Dynamic, 0};
ShapeSettings Trigger() {
    ShapeSettings shape;
    shape.Trigger = true;
    return shape;
}

ShapeSettings Circle(float radius) {
    ShapeSettings shape;
    shape.Kind = engine::ShapeKind::Circle;
    shape.Radius = radius;
    return shape;
}

const ShapeSettings kTrigger = Trigger();

}  // namespace

TEST(PhysicsWorld, TriggerContactIsReportedOnceAndEndsWhenApart) {
    PhysicsWorld world;
    const auto still = world.Create({}, kTrigger, {{0, 0}});
    const auto walker = world.Create(kWalker, kTrigger, {{3, 0}});
    // Forty steps of 0.02 s at 10 units/s cover 8 units: the walker goes from x = 3 through the
    // still shape at 0 to -5, far enough to end the contact.
    world.SetVelocity(walker, {-10, 0});

    std::vector<ContactEvent> events;
    for (int step = 0; step < 40; ++step) {
        world.Step(0.02f);
        for (const ContactEvent& e : world.TakeContactEvents()) events.push_back(e);
    }

    ASSERT_EQ(events.size(), 2u) << "one enter while passing through, one exit after";
    EXPECT_EQ(events[0].What, ContactEvent::Kind::Enter);
    EXPECT_EQ(events[1].What, ContactEvent::Kind::Exit);
    // Either shape may be A or B, so callers must not read a role into the order.
    EXPECT_TRUE((events[0].A == still && events[0].B == walker) || (events[0].A == walker && events[0].B == still));
}

TEST(PhysicsWorld, DisabledColliderEndsItsContactAndIsNotFound) {
    PhysicsWorld world;
    const auto still = world.Create({}, kTrigger, {{0, 0}});
    const auto walker = world.Create(kWalker, kTrigger, {{0.5f, 0}});
    world.Step(0.02f);
    // Taking the events also empties the queue; otherwise the enter would show up again beside the
    // exit below.
    ASSERT_EQ(world.TakeContactEvents().size(), 1u);

    world.SetEnabled(still, false);
    world.Step(0.02f);

    const auto events = world.TakeContactEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].What, ContactEvent::Kind::Exit);
    // The still shape lies at the centre of this box, so only its disabled state can keep it out.
    EXPECT_EQ(world.OverlapBox({0, 0}, {4, 4}, 0), (std::vector{walker}));
}

TEST(PhysicsWorld, OverlapBoxFindsExactlyTheShapesInsideIt) {
    PhysicsWorld world;
    const ShapeSettings circle = Circle(0.5f);
    const auto inside = world.Create({}, kTrigger, {{1, 0}});
    const auto touching = world.Create({}, circle, {{2.4f, 0}});  // reaches x = 1.9
    [[maybe_unused]] const auto beyond = world.Create({}, circle, {{2.6f, 0}});  // stops at x = 2.1
    [[maybe_unused]] const auto above = world.Create({}, kTrigger, {{0, 3}});

    // Covers x -2 to 2 and y -1 to 1. The circle at 2.4 counts although its centre is outside,
    // because its edge reaches in; the one at 2.6 misses by 0.1.
    const auto found = world.OverlapBox({0, 0}, {4, 2}, 0);

    EXPECT_EQ(found, (std::vector{inside, touching}));
}

TEST(PhysicsWorld, ForceActsThroughOneStepOnTheBodysMass) {
    PhysicsWorld world({0, 0});
    const auto coin = world.Create({BodyType::Dynamic, 1, 2}, Circle(0.2f), {{0, 0}});

    world.AddForce(coin, {100, 0});
    world.Step(0.02f);
    // The second step runs without a new force. The speed must stay at 100 * 0.02 / 2 = 1; a force
    // that was not cleared would double it to 2.
    world.Step(0.02f);

    EXPECT_NEAR(world.Velocity(coin).x, 100 * 0.02f / 2, 1e-4f) << "dv = F dt / m, once";
}
