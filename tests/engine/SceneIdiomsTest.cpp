/*
 * Checks three engine idioms without a window: a component reached as a single shared instance,
 * fixed queues of objects built from scene data, and an event whose listeners leave while it is
 * being raised. Small components are declared and registered beside the test that uses them. The
 * pool needs a set order: the scene is loaded, a frame runs so that OnStart fills the queues, and
 * then objects are taken. The event list is static, so its listeners have to be gone again by the
 * end of the test.
 */
#include "EngineFixture.hpp"

#include "engine/Component.hpp"
#include "engine/ComponentRegistry.hpp"
#include "engine/EventList.hpp"
#include "engine/Fields.hpp"
#include "engine/ObjectPool.hpp"
#include "engine/SceneManager.hpp"
#include "engine/Singleton.hpp"

namespace {

class Manager : public engine::Component, public engine::Singleton<Manager> {};
VELMIRE_COMPONENT(Manager)

class Spawner : public engine::Component, public engine::Singleton<Spawner> {
public:
    // Replaces the type's name for an object made on demand; Manager has no such constant, so its
    // object is called "Manager".
    static constexpr std::string_view kInstanceObjectName = "DamageTextManager";
};
VELMIRE_COMPONENT(Spawner)

using SingletonTest = HeadlessEngine;

TEST_F(SingletonTest, InstanceIsStoredElseFoundElseCreatedWithItsName) {
    auto& placed = engine::GameObject::Create("Placed").AddComponent<Manager>();

    EXPECT_EQ(&Manager::Instance(), &placed) << "found in the scene";
    EXPECT_EQ(&Spawner::Instance(), &Spawner::Instance()) << "created once, then stored";
    EXPECT_EQ(Spawner::Instance().GetGameObject().Name(), "DamageTextManager");

    engine::Destroy(placed.GetGameObject());
    EXPECT_EQ(Manager::Instance().GetGameObject().Name(), "Manager") << "a destroyed instance reads as absent";
}

class Pool : public engine::Component {
public:
    std::vector<engine::PoolDescriptor> objectInfo;
    engine::PoolQueue Coins;
    engine::PoolQueue Empty;
    void Serialize(engine::Fields& f) override { f("objectInfo", objectInfo); }

private:
    void OnStart() override {
        // The order in the scene data decides which queue is which. `at` throws if the scene lists
        // fewer than two entries.
        Coins = engine::PoolQueue::InsertQueue(objectInfo.at(0), GetGameObject());
        Empty = engine::PoolQueue::InsertQueue(objectInfo.at(1), GetGameObject());
    }
};
VELMIRE_COMPONENT(Pool)

using PoolTest = HeadlessEngine;

TEST_F(PoolTest, QueuesAreFirstInFirstOutBoundedAndAnEmptyTakeIsALoggedNoOp) {
    // The pool stands away from the origin, so a coin put at the asked point can be told from one
    // placed relative to its parent.
    engine::SceneManager::RegisterScene("Pools", R"({"name":"Pools","objects":[
        {"name":"Coin","active":false},
        {"name":"Pool","position":[3,4,0],"components":[{"type":"Pool","objectInfo":[
            {"template":"Coin","count":3},{"template":"Coin","count":0}]}]}]})");
    engine::SceneManager::LoadScene("Pools");
    Frames(1);
    auto& pool = *Game().ActiveScene().Find("Pool")->GetComponent<Pool>();
    ASSERT_EQ(pool.Coins.Size(), 3u);
    engine::LogCapture log;
    engine::Log::SetDebugEnabled(true);

    std::vector<engine::GameObject*> shown;
    // Three coins and four takes: indexes 0 to 2 get an object, index 3 gets null. With the take
    // from the empty queue that makes the two debug messages counted below.
    for (int i = 0; i < 4; ++i) shown.push_back(pool.Coins.Take({1, 1, 0}, "coin"));
    auto* none = pool.Empty.Take({}, "nothing");
    // Coin 1 goes back before coin 0, so the next take must yield coin 1, while coin 0 stays
    // inactive in the queue.
    pool.Coins.GiveBack(*shown[1]);
    pool.Coins.GiveBack(*shown[0]);
    auto* reused = pool.Coins.Take({}, "coin");
    engine::Log::SetDebugEnabled(false);

    EXPECT_NE(shown[0], nullptr);
    EXPECT_TRUE(shown[2]->ActiveInHierarchy());
    EXPECT_EQ(shown[2]->GetTransform().Position(), (engine::Vec3{1, 1, 0}));
    EXPECT_FALSE(shown[0]->ActiveSelf()) << "given back: inactive";
    EXPECT_EQ(shown[3], nullptr) << "pools never grow";
    EXPECT_EQ(none, nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Debug), 2);
    EXPECT_EQ(reused, shown[1]) << "given back first, taken first";
    EXPECT_EQ(shown[2]->Parent(), &pool.GetGameObject());
}

class Listener : public engine::Component {
public:
    static inline engine::EventList Reset;
    int Calls = 0;
    void OnReset() {
        ++Calls;
        // Deactivating runs OnDisable, which removes this entry from the very list being raised. A
        // raise that walked the live list by index would skip the listener after it.
        GetGameObject().SetActive(false);  // unsubscribes during the raise
    }

private:
    void OnEnable() override { Reset.Subscribe(this, &Listener::OnReset); }
    void OnDisable() override { Reset.Unsubscribe(this, &Listener::OnReset); }
};
VELMIRE_COMPONENT(Listener)

using EventListTest = HeadlessEngine;

TEST_F(EventListTest, EveryListenerIsCalledThoughEachUnsubscribesDuringTheRaise) {
    std::vector<Listener*> listeners;
    for (int i = 0; i < 5; ++i) listeners.push_back(&Spawn<Listener>());
    // Its OnDisable has already unsubscribed it, so four listeners remain for the raise.
    listeners[4]->GetGameObject().SetActive(false);

    Listener::Reset.Raise();

    for (int i = 0; i < 4; ++i) EXPECT_EQ(listeners[i]->Calls, 1);
    EXPECT_EQ(listeners[4]->Calls, 0) << "deactivated before the raise";
    EXPECT_EQ(Listener::Reset.Count(), 0u);
    Listener::Reset.Raise();  // nobody listens: nothing happens
}

}  // namespace
