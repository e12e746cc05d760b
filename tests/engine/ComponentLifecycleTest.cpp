/*
 * Tests the order of component hooks, scene loading and checking, prefab copies and engine systems
 * on a headless engine. Recorder writes the hooks it runs to the shared Journal as its label and
 * the hook's name, and tests compare that journal with an expected sequence. Game time moves by
 * Frames, so the number of updates and fixed steps is known exactly.
 */
#include "EngineFixture.hpp"

#include "engine/Component.hpp"
#include "engine/ComponentRegistry.hpp"
#include "engine/Fields.hpp"
#include "engine/Ref.hpp"
#include "engine/SceneManager.hpp"

#include <stdexcept>

namespace {

class Recorder : public engine::Component {
public:
    std::string Label = "r";
    bool FailUpdate = false;
    int Count = 0;
    // Unset unless a scene or prefab names a target, which is what makes the read in OnUpdate
    // fault.
    engine::Ref<engine::GameObject> Missing;

    // The names here are the setting names that the scene JSON in these tests uses. "colour" is
    // not among them, so the scene check reports it.
    void Serialize(engine::Fields& f) override {
        f("label", Label);
        f("failUpdate", FailUpdate);
        f("missing", Missing);
        f("count", Count);
    }

private:
    void Note(const std::string& hook) { Journal().push_back(Label + "." + hook); }
    void OnAwake() override { Note("wake"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate(float) override {
        // The throw leaves the hook before Note, so a faulted update is absent from the journal.
        if (FailUpdate) (void)Missing->Name();  // absent: the engine ends this hook
        Note("update");
    }
    void OnFixedUpdate(float) override { Note("fixed"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};
VELMIRE_COMPONENT(Recorder)

class LifecycleTest : public HeadlessEngine {
protected:
    void SetUp() override {
        HeadlessEngine::SetUp();
        // The journal is a static shared by all tests of the program and would otherwise carry
        // entries over from an earlier one.
        Journal().clear();
    }
};

TEST_F(LifecycleTest, HooksRunInTheDefinedOrder) {
    auto& object = engine::GameObject::Create("A");
    auto& r = object.AddComponent<Recorder>();

    // The first frame ends at 0.0167 s, short of a 0.02 s fixed step, and the second at 0.0333 s,
    // so one fixed entry stands between the two updates.
    Frames(2);
    object.SetActive(false);
    // The object is already inactive, so destroying it adds no second disable entry.
    engine::Destroy(object);

    const std::vector<std::string> expected = {"r.wake",   "r.enable", "r.start",   "r.update",
                                               "r.fixed",  "r.update", "r.disable", "r.destroy"};
    EXPECT_EQ(Journal(), expected) << "wake and enable at creation, start before the first update, fixed "
                                      "steps every 0.02 s, disable inside SetActive, destroy last";
    (void)r;
}

TEST_F(LifecycleTest, ObjectsBuiltInactiveWakeWhenFirstActivated) {
    auto& parent = engine::GameObject::Create("Parent", nullptr, false);
    // The child itself is created active; its parent's state alone holds the hooks back.
    auto& child = engine::GameObject::Create("Child", &parent);
    child.AddComponent<Recorder>();
    Frames(1);
    EXPECT_TRUE(Journal().empty()) << "an inactive parent hides its child from every hook";

    parent.SetActive(true);

    // No start entry yet: start waits for the next frame, and none has run since the activation.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"r.wake", "r.enable"})) << "activation runs inside the call";
    EXPECT_TRUE(child.ActiveInHierarchy());
}

TEST_F(LifecycleTest, AFaultInOneHookDoesNotStopTheOthers) {
    engine::LogCapture log;
    auto& bad = Spawn<Recorder>("Bad");
    bad.Label = "bad";
    bad.FailUpdate = true;
    auto& good = Spawn<Recorder>("Good");
    good.Label = "good";
    // Drops the wake and enable entries that Spawn caused before the labels were set, which would
    // read "r.".
    Journal().clear();

    Frames(1);

    // Both components start; the fault shows as the absent "bad.update", and "good.update" still
    // follows it.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"bad.start", "good.start", "good.update"}));
    EXPECT_TRUE(log.Contains("missing reference")) << "the absent reference is logged as an error";
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

TEST_F(LifecycleTest, ReferenceReadsAbsentAfterSceneChange) {
    engine::SceneManager::RegisterScene("First", R"({"name":"First","objects":[{"name":"Hero",
        "components":[{"type":"Recorder","label":"hero"}]}]})");
    engine::SceneManager::RegisterScene("Second", R"({"name":"Second","objects":[]})");
    ASSERT_TRUE(engine::SceneManager::LoadScene("First"));
    // Held as Refs, not pointers, because the second load destroys both targets and a Ref can
    // still be asked about that afterwards.
    engine::Ref<engine::GameObject> hero = Game().ActiveScene().Find("Hero");
    engine::Ref<Recorder> recorder = hero->GetComponent<Recorder>();
    ASSERT_TRUE(hero && recorder);

    engine::SceneManager::LoadScene("Second");

    EXPECT_FALSE(hero) << "a scene change destroys the old scene's objects";
    EXPECT_FALSE(recorder);
    // Testing an absent Ref gives false, but going through it throws.
    EXPECT_THROW((void)hero->Name(), engine::MissingReference);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Second");
    // Only the end of the journal is compared, since loading the first scene already added the
    // hero's earlier hooks.
    const std::vector<std::string> lastTwo(Journal().end() - 2, Journal().end());
    EXPECT_EQ(lastTwo, (std::vector<std::string>{"hero.disable", "hero.destroy"})) << "leaving a scene disables, then destroys";
}

TEST_F(LifecycleTest, PersistentObjectsSurviveSceneLoads) {
    engine::SceneManager::RegisterScene("Empty", R"({"name":"Empty","objects":[]})");
    auto& keeper = engine::GameObject::Create("Keeper");
    // Must come before the load, which otherwise destroys the object together with the old scene.
    engine::SceneManager::DontDestroyOnLoad(keeper);
    engine::Ref<engine::GameObject> ref = &keeper;

    engine::SceneManager::LoadScene("Empty");

    EXPECT_TRUE(ref);
}

TEST_F(LifecycleTest, AsyncLoadHoldsAtNinetyPercentUntilAllowed) {
    engine::SceneManager::RegisterScene("Main", R"({"name":"Main","objects":[{"name":"M"}]})");
    auto op = engine::SceneManager::LoadSceneAsync("Main");
    // Switched off before any frame runs, so the load cannot finish ahead of the checks below.
    op.SetAllowSceneActivation(false);

    Frames(5);
    EXPECT_FLOAT_EQ(op.Progress(), 0.9f);
    EXPECT_FALSE(op.IsDone());
    EXPECT_NE(engine::SceneManager::ActiveSceneName(), "Main");

    op.SetAllowSceneActivation(true);
    Frames(1);

    EXPECT_TRUE(op.IsDone());
    EXPECT_FLOAT_EQ(op.Progress(), 1.0f);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Main");
}

TEST_F(LifecycleTest, SceneCheckNamesEveryBrokenLink) {
    // Holds four broken links: A names an absent object and an unknown setting, B an unknown
    // component type, and the last entry an unknown prefab. Finding all four shows that the check
    // goes on after the first problem.
    engine::SceneManager::RegisterScene("Broken", R"({"name":"Broken","objects":[
        {"name":"A","components":[{"type":"Recorder","missing":"Nowhere","colour":3}]},
        {"name":"B","components":[{"type":"NoSuchComponent"}]},
        {"prefab":"NoSuchPrefab"}]})");

    const auto problems = engine::SceneManager::Check("Broken");

    ASSERT_EQ(problems.size(), 4u);
    auto has = [&](const std::string& text) {
        // Searches for a fragment in any of the messages, so their order and the wording around it
        // do not matter.
        return std::ranges::any_of(problems, [&](const auto& p) { return p.find(text) != std::string::npos; });
    };
    EXPECT_TRUE(has("no object 'Nowhere'"));
    EXPECT_TRUE(has("no setting 'colour'"));
    EXPECT_TRUE(has("no component type 'NoSuchComponent'"));
    EXPECT_TRUE(has("no prefab 'NoSuchPrefab'"));
    EXPECT_TRUE(Journal().empty()) << "checking a scene runs none of its hooks";
}

TEST_F(LifecycleTest, ANumberSettingOutOfItsRangeIsRefused) {
    // Count is an int, so with 32 bits it ends near 2.147e9 on either side: 1e12 and -3e9 fall
    // outside, 42 fits.
    engine::SceneManager::RegisterScene("Numbers", R"({"name":"Numbers","objects":[
        {"name":"Fits","components":[{"type":"Recorder","count":42}]},
        {"name":"Huge","components":[{"type":"Recorder","count":1e12}]},
        {"name":"Tiny","components":[{"type":"Recorder","count":-3e9}]}]})");

    const auto problems = engine::SceneManager::Check("Numbers");
    // The scene is loaded in spite of its two problems; the objects still exist and just the
    // refused setting is left at its default.
    engine::SceneManager::LoadScene("Numbers");

    EXPECT_EQ(problems.size(), 2u);
    EXPECT_EQ(Game().ActiveScene().Find("Fits")->GetComponent<Recorder>()->Count, 42);
    EXPECT_EQ(Game().ActiveScene().Find("Huge")->GetComponent<Recorder>()->Count, 0) << "keeps its default";
    EXPECT_EQ(Game().ActiveScene().Find("Tiny")->GetComponent<Recorder>()->Count, 0);
}

TEST_F(LifecycleTest, CopiesRewireReferencesInsideTheCopy) {
    engine::SceneManager::RegisterPrefab("Pair", R"({"name":"Pair","components":[
        {"type":"Recorder","missing":"Inner"}],"children":[{"name":"Inner"}]})");
    auto* first = engine::SceneManager::Instantiate("Pair", {1, 2, 0});
    ASSERT_NE(first, nullptr);

    // Copies the live object instead of the prefab, so the reference to rewire already points at
    // the first copy's Inner. A plain copy of the field would leave it there.
    auto& second = engine::SceneManager::Instantiate(*first, {5, 0, 0});

    EXPECT_EQ(second.GetComponent<Recorder>()->Missing.Get(), second.Find("Inner"))
        << "a copy's references to its own children point into the copy";
    EXPECT_EQ(second.GetTransform().Position(), (engine::Vec3{5, 0, 0}));
}

}  // namespace

namespace {

struct CountingSystem : engine::System {
    int Frames = 0;
    void EndOfFrame() override { ++Frames; }
};

// Adds a system from inside a system hook, while the engine is going through its systems. The flag
// limits this to the first frame; without it every frame would add another counter.
struct SpawningSystem : engine::System {
    void BeforeFrame() override {
        if (!m_spawned) engine::Engine::Current().AddSystem(std::make_unique<CountingSystem>());
        m_spawned = true;
    }
    bool m_spawned = false;
};

TEST_F(LifecycleTest, ASystemAddedWhileSystemsRunJoinsTheSameFrame) {
    Game().AddSystem(std::make_unique<SpawningSystem>());

    Frames(3);

    ASSERT_NE(Game().GetSystem<CountingSystem>(), nullptr);
    // A count of 3 and not 2 shows that the counter, added in BeforeFrame of the first frame, also
    // got that frame's EndOfFrame.
    EXPECT_EQ(Game().GetSystem<CountingSystem>()->Frames, 3);
}

}  // namespace
