/*
 * Drives the whole engine through small scenes to check how colliders, rigid bodies and scripts
 * work together. Most tests place objects with PhysicsTest::Body, hang a TagCounter on one or both
 * sides, let time pass with Frames or Seconds, and then read the counters. Walker supplies motion
 * by writing the transform, so contacts must be noticed for objects that no force or velocity
 * moves. Components have to be configured before the first step, because the hooks compare against
 * whatever the fields hold when a contact is reported.
 */
#include "../EngineFixture.hpp"

#include "engine/ComponentRegistry.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/PhysicsSystem.hpp"
#include "engine/physics/Rigidbody2D.hpp"

#include <algorithm>
#include <string>
#include <vector>

using engine::Collider2D;
using engine::GameObject;
using engine::PhysicsSystem;
using engine::Rigidbody2D;

namespace {

// Counts the trigger contacts of one tag, as the heroine and the monsters do.
class TagCounter : public engine::Component {
public:
    // Compared when a hook runs, so set it before the first step that could report a contact.
    std::string Wanted;
    int Enters = 0;
    int Exits = 0;
    std::vector<std::string> Heard;  // every tag that reached the hook

private:
    // Records the tag before filtering, so a test can tell a contact that was reported and ignored
    // from one that was not reported.
    void OnTriggerEnter2D(Collider2D& other) override {
        Heard.push_back(other.GetGameObject().Tag());
        if (other.CompareTag(Wanted)) ++Enters;
    }
    void OnTriggerExit2D(Collider2D& other) override {
        if (other.CompareTag(Wanted)) ++Exits;
    }
};

// Walks left by moving its transform every physics step, as the field's monsters do.
class Walker : public engine::Component {
public:
    // Positive speed goes left, negative goes right: -6 moves the object 6 units per second
    // towards larger x.
    float Speed = 10;  // units per second

private:
    void OnFixedUpdate(float dt) override { GetTransform().Translate({-Speed * dt, 0, 0}); }
};

class PhysicsTest : public HeadlessEngine {
protected:
    // With moving false the object gets no Rigidbody2D and its collider is static. With moving
    // true gravity is switched off, so the object stays on its line and only a Walker or a push
    // changes its place.
    GameObject& Body(const std::string& name, const std::string& tag, engine::Vec3 at, bool trigger, bool moving) {
        GameObject& object = GameObject::Create(name);
        object.SetTag(tag);
        object.GetTransform().SetPosition(at);
        if (moving) object.AddComponent<Rigidbody2D>().SetGravityScale(0);
        object.AddComponent<Collider2D>().SetTrigger(trigger);
        return object;
    }
};

}  // namespace

// Only the heroine is a trigger; monster and coin are solid, so one trigger in a pair is enough
// for both hooks to run. The walkers come from opposite sides, 4 units out.
TEST_F(PhysicsTest, TriggerContactFiresOnceOnBothSidesAndIsFilteredByTag) {
    GameObject& heroine = Body("heroine", "mainchar", {0, 0, 0}, true, true);
    auto& heroineCounter = heroine.AddComponent<TagCounter>();
    heroineCounter.Wanted = "monster";
    GameObject& monster = Body("monster", "monster", {4, 0, 0}, false, true);
    monster.AddComponent<Walker>().Speed = 6;
    auto& monsterCounter = monster.AddComponent<TagCounter>();
    monsterCounter.Wanted = "mainchar";
    GameObject& coin = Body("coin", "coin", {-4, 0, 0}, false, true);
    coin.AddComponent<Walker>().Speed = -6;

    // At 6 units per second, 0.6 s covers 3.6 of the 4 units, which leaves the walkers about 0.4
    // units from her centre.
    Seconds(0.6);  // both reach the heroine and overlap her
    const int enteredWhileOverlapping = heroineCounter.Enters;
    Seconds(1.0);  // they keep overlapping for a while, then leave

    EXPECT_EQ(enteredWhileOverlapping, 1);
    EXPECT_EQ(heroineCounter.Enters, 1) << "one contact, one report, however many steps it lasts";
    EXPECT_EQ(monsterCounter.Enters, 1) << "the other side hears of it too";
    EXPECT_EQ(heroineCounter.Exits, 1);
    // Heard has the coin while Enters stayed at 1, so the filtering happens in TagCounter and not
    // before the hook.
    EXPECT_EQ(std::count(heroineCounter.Heard.begin(), heroineCounter.Heard.end(), "coin"), 1)
        << "the coin reaches the hook and is told apart by its tag";
}

// The box is 3 by 2 around the origin, so it spans x -1.5 to 1.5 and y -1 to 1. "near" and "far"
// have their centres in it, "outside" at x = 4 does not, "coin" fails on the tag, and "disabled"
// sits in the very middle but is switched off.
TEST_F(PhysicsTest, OverlapBoxFindsExactlyTheTaggedCollidersInsideIt) {
    GameObject& near = Body("near", "monster", {1, 0, 0}, true, false);
    GameObject& far = Body("far", "monster", {1.4f, 0.8f, 0}, true, false);
    Body("outside", "monster", {4, 0, 0}, true, false);
    Body("coin", "coin", {0.5f, 0, 0}, true, false);
    GameObject& off = Body("disabled", "monster", {0, 0, 0}, true, false);
    off.GetComponent<Collider2D>()->SetEnabled(false);
    far.GetTransform().SetLocalScale({-1.2f, 1.2f, 1});  // mirrored and scaled like the field's monsters

    // No frame runs between the setup and this query, so the query itself has to take in the new
    // scale and the disabled collider.
    const auto found = PhysicsSystem::OverlapBox({0, 0}, {3, 2}, 0, "monster");

    std::vector<std::string> names;
    for (const auto& collider : found) names.push_back(collider->GetGameObject().Name());
    // Sorting makes the comparison independent of the order in which the query returns its hits.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"far", "near"}));
    // The three are near, far and coin: dropping the tag lets the coin in, but not the disabled
    // collider.
    EXPECT_EQ(PhysicsSystem::OverlapBox({0, 0}, {3, 2}, 0).size(), 3u) << "without a tag every collider counts";
    (void)near;
}

TEST_F(PhysicsTest, DisabledColliderLeavesTheContactAndEnabledComesBack) {
    GameObject& heroine = Body("heroine", "mainchar", {0, 0, 0}, true, true);
    auto& counter = heroine.AddComponent<TagCounter>();
    counter.Wanted = "monster";
    GameObject& monster = Body("monster", "monster", {0.5f, 0, 0}, false, true);
    Frames(2);
    ASSERT_EQ(counter.Enters, 1);

    // Nothing moves in this test. Disabling alone must end the contact, and enabling while the two
    // still overlap must count as a new one, hence one exit and two enters.
    monster.GetComponent<Collider2D>()->SetEnabled(false);
    Frames(2);
    monster.GetComponent<Collider2D>()->SetEnabled(true);
    Frames(2);

    EXPECT_EQ(counter.Exits, 1);
    EXPECT_EQ(counter.Enters, 2);
}

TEST_F(PhysicsTest, PushedDropFliesAndFallsWithGravity) {
    // Built by hand because Body() would set the gravity scale to 0, and the fall is part of what
    // is checked.
    GameObject& coin = GameObject::Create("coin");
    auto& body = coin.AddComponent<Rigidbody2D>();
    body.AddForce({100, 0});  // given before its collider exists: waits for the body
    coin.AddComponent<Collider2D>().SetSize({0.3f, 0.3f});

    Seconds(0.5);

    const engine::Vec3 at = coin.GetTransform().Position();
    // The push gives 2 units/s once, so half a second carries the coin 1 unit. The 0.1 tolerance
    // equals 0.05 s of travel; a force applied again on later steps would land far outside it.
    EXPECT_NEAR(at.x, 2.0f * 0.5f, 0.1f) << "dv = F dt / m = 2 units/s";
    EXPECT_LT(at.y, -1.0f) << "gravity pulls it down";
}

TEST_F(PhysicsTest, ResizedColliderKeepsItsContactWithoutNewReports) {
    GameObject& heroine = Body("heroine", "mainchar", {0, 0, 0}, true, true);
    auto& counter = heroine.AddComponent<TagCounter>();
    counter.Wanted = "monster";
    GameObject& monster = Body("monster", "monster", {0.5f, 0, 0}, false, true);
    Frames(2);
    ASSERT_EQ(counter.Enters, 1);

    // A monster that grows in as it appears: its collider's size changes every frame.
    for (int frame = 1; frame <= 10; ++frame) {
        // The scale goes from 1.05 to 1.5 in ten frames while the centre stays at 0.5, so the
        // overlap never breaks. If refitting a collider dropped its contact, Enters would climb
        // and Exits would leave 0.
        monster.GetTransform().SetLocalScale({1 + 0.05f * frame, 1 + 0.05f * frame, 1});
        Frames(1);
    }
    (void)PhysicsSystem::OverlapBox({0, 0}, {1, 1}, 0, "monster");  // a query refits too
    // Resizing between two queries with no frame in between makes the refit happen outside the
    // normal step, and that must not produce reports either.
    monster.GetTransform().SetLocalScale({2, 2, 1});
    (void)PhysicsSystem::OverlapBox({0, 0}, {1, 1}, 0, "monster");
    Frames(2);

    EXPECT_EQ(counter.Enters, 1) << "still the same contact";
    EXPECT_EQ(counter.Exits, 0);

    // Both changes are made before the next frame, so the end of the contact coincides with a
    // refit. The exit must not get lost with the old shape.
    monster.GetTransform().SetPosition({6, 0, 0});
    monster.GetTransform().SetLocalScale({1, 1, 1});  // moved away and shrunk in one go
    Frames(2);
    EXPECT_EQ(counter.Exits, 1) << "a contact that ends while refitted still reports its end";
}

TEST_F(PhysicsTest, KinematicBodiesReportTriggerContactsWithoutADynamicOne) {
    // Box2D itself only pairs a dynamic body with others; moved-by-code bodies are kinematic.
    GameObject& gate = Body("gate", "mainchar", {0, 0, 0}, true, false);  // a trigger with no body: static
    auto& gateCounter = gate.AddComponent<TagCounter>();
    gateCounter.Wanted = "monster";
    GameObject& monster = GameObject::Create("monster");
    monster.SetTag("monster");
    monster.GetTransform().SetPosition({4, 0, 0});
    monster.AddComponent<Rigidbody2D>().SetBodyType(engine::BodyType::Kinematic);
    // Left solid: the gate is the trigger of this pair.
    monster.AddComponent<Collider2D>();
    monster.AddComponent<Walker>().Speed = 6;
    auto& monsterCounter = monster.AddComponent<TagCounter>();
    monsterCounter.Wanted = "mainchar";

    Seconds(0.6);
    EXPECT_EQ(gateCounter.Enters, 1);
    EXPECT_EQ(monsterCounter.Enters, 1) << "both sides hear of it";
    // After 1.6 s the monster has walked 9.6 units, from 4 to about -5.6, well past the gate at 0.
    Seconds(1.0);
    EXPECT_EQ(gateCounter.Enters, 1) << "once per contact";
    EXPECT_EQ(gateCounter.Exits, 1) << "and its end once it walked through";

    // Placed at -6, just ahead of the monster at about -5.6, so the two overlap at once. The
    // counts are running totals: the gate gave the first enter and exit, the blade gives the
    // second.
    GameObject& blade = GameObject::Create("blade");
    blade.SetTag("mainchar");
    blade.GetTransform().SetPosition({-6, 0, 0});
    blade.AddComponent<Rigidbody2D>().SetBodyType(engine::BodyType::Kinematic);
    blade.AddComponent<Collider2D>().SetTrigger(true);
    Frames(2);
    EXPECT_EQ(monsterCounter.Enters, 2) << "two kinematic bodies, one a trigger";
    blade.GetComponent<Collider2D>()->SetEnabled(false);
    Frames(2);
    EXPECT_EQ(monsterCounter.Exits, 2) << "a disabled trigger ends its contact";

    GameObject& wall = Body("wall", "monster", {-6, 0, 0}, false, false);
    Frames(2);
    EXPECT_EQ(monsterCounter.Enters, 2) << "solid against solid is no trigger contact";
    (void)wall;
}
