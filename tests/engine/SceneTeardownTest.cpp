/*
 * Puts destruction, creation and scene loads inside lifecycle hooks and checks that switching
 * scenes, destroying a tree, waking a scene and quitting still finish properly. Flags on one
 * component choose which hook acts, and another component writes its updates and its end to the
 * shared Journal. Tests that read the Journal run a set-up frame, clear it, act, and then compare
 * the whole list, so a missing, repeated or misplaced entry shows. Scenes written as JSON can set
 * only the fields that a Serialize method names.
 */
#include "EngineFixture.hpp"

#include "engine/Component.hpp"
#include "engine/ComponentRegistry.hpp"
#include "engine/Fields.hpp"
#include "engine/Ref.hpp"
#include "engine/SceneManager.hpp"

namespace {

class Note : public engine::Component {
public:
    std::string Label;

private:
    // No expected list holds an update entry, so an object that wrongly lives on into a later
    // frame makes the comparison fail.
    void OnUpdate(float) override { Journal().push_back(Label + ".update"); }
    void OnDestroy() override { Journal().push_back(Label + ".destroy"); }
};

// Hooks that make and destroy objects while their own scene is torn down, as game code does
// (a popup closing its partner, an effect left behind, an object that removes itself when hidden).
class Leaver : public engine::Component {
public:
    // Read through Get() in both hooks that use it, because the partner may already have been
    // destroyed by someone else.
    engine::Ref<engine::GameObject> Partner;
    bool DestroySelfWhenHidden = false;
    bool LeaveSomethingBehind = false;
    bool DestroySelfOnWake = false;  // a duplicate of a kept manager removes itself
    bool AddOnDestroy = false;       // leaves a marker on its own object
    bool SpawnChildOnDestroy = false;  // an effect under its own object

    // The other flags and the partner cannot come from scene data; tests set them on the component
    // after creating it.
    void Serialize(engine::Fields& f) override { f("destroySelfOnWake", DestroySelfOnWake); }

private:
    void OnAwake() override {
        if (DestroySelfOnWake) engine::Destroy(GetGameObject());
    }
    void OnDisable() override {
        if (DestroySelfWhenHidden) engine::Destroy(GetGameObject());
    }
    void OnApplicationQuit() override {
        if (auto* partner = Partner.Get()) engine::Destroy(*partner);
    }
    void OnDestroy() override {
        if (auto* partner = Partner.Get()) engine::Destroy(*partner);
        if (LeaveSomethingBehind) engine::GameObject::Create("LeftBehind").AddComponent<Note>().Label = "left";
        if (SpawnChildOnDestroy) engine::GameObject::Create("Effect", &GetGameObject()).AddComponent<Note>().Label = "effect";
        if (AddOnDestroy) {
            // Adds eight components to an object already being destroyed. A component list being
            // walked at that moment can move its storage as it grows, so the engine must not hold
            // plain iterators across this hook.
            for (int i = 0; i < 8; ++i) GetGameObject().AddComponent<Note>().Label = "marker";
        }
    }
};

VELMIRE_COMPONENT(Leaver)

// A splash screen that moves on as soon as it wakes.
class Forwarder : public engine::Component {
public:
    std::string Next;
    void Serialize(engine::Fields& f) override { f("next", Next); }

private:
    // Asks for a scene from inside the loading of another one; the request has to wait until the
    // current scene is complete.
    void OnAwake() override { engine::SceneManager::LoadScene(Next); }
};
VELMIRE_COMPONENT(Forwarder)

using SceneTeardownTest = HeadlessEngine;

TEST_F(SceneTeardownTest, HooksThatDestroyOrCreateObjectsDuringASceneSwitchLeaveNothingBehind) {
    engine::SceneManager::RegisterScene("Next", R"({"name":"Next","objects":[]})");
    auto& first = engine::GameObject::Create("First");
    auto& second = engine::GameObject::Create("Second");
    second.AddComponent<Note>().Label = "second";
    auto& leaver = first.AddComponent<Leaver>();
    leaver.Partner = &second;
    leaver.LeaveSomethingBehind = true;
    engine::GameObject::Create("Hider").AddComponent<Leaver>().DestroySelfWhenHidden = true;
    Frames(1);
    // Drops what the set-up frame wrote, such as updates of "second", so that the list holds the
    // scene switch alone.
    Journal().clear();

    engine::SceneManager::LoadScene("Next");
    Frames(2);

    // "second" is reached twice, by its partner's hook and by the closing of the scene, yet
    // appears once. "left" is made during the teardown and still gets its OnDestroy, but no
    // update.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"second.destroy", "left.destroy"}))
        << "everything of the old scene, also what its hooks made while it closed, is destroyed once";
    EXPECT_EQ(Game().ActiveScene().ObjectCount(), 0u);
}

TEST_F(SceneTeardownTest, HooksThatDestroyObjectsOutsideAFrameDoNotCutTheTreeUnderThem) {
    // Parent holds Child, which destroys itself when disabled, and Closer, which destroys Other,
    // spawns an object under itself and adds components to itself. All of this happens while the
    // call that destroys Parent is still walking down the tree.
    auto& parent = engine::GameObject::Create("Parent");
    auto& child = engine::GameObject::Create("Child", &parent);
    child.AddComponent<Leaver>().DestroySelfWhenHidden = true;
    auto& other = engine::GameObject::Create("Other");
    other.AddComponent<Note>().Label = "other";
    auto& closer = engine::GameObject::Create("Closer", &parent).AddComponent<Leaver>();
    closer.Partner = &other;
    closer.AddOnDestroy = true;
    closer.SpawnChildOnDestroy = true;
    Frames(1);
    Journal().clear();

    engine::Destroy(parent);  // outside a frame: at once
    Frames(1);

    // Neither "marker.destroy" nor "effect.destroy" is expected: components added to an object
    // already being destroyed, or to a child made under it, get no hooks. Other lies outside the
    // tree and goes through its normal end.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"other.destroy"}));
    EXPECT_EQ(Game().ActiveScene().ObjectCount(), 0u);
}

TEST_F(SceneTeardownTest, AnObjectThatDestroysItselfWhileTheSceneWakesIsGoneBeforeTheFirstFrame) {
    engine::SceneManager::RegisterScene("Duplicates", R"({"name":"Duplicates","objects":[
        {"name":"Duplicate","components":[{"type":"Leaver","destroySelfOnWake":true}]},
        {"name":"Kept","components":[{"type":"Leaver"}]}]})");

    // Called outside a frame, so the scene is built and awake when this returns. The checks up to
    // the next frame rely on that.
    ASSERT_TRUE(engine::SceneManager::LoadScene("Duplicates"));

    EXPECT_EQ(Game().ActiveScene().Find("Duplicate"), nullptr);
    ASSERT_NE(Game().ActiveScene().Find("Kept"), nullptr);
    EXPECT_TRUE(Game().ActiveScene().Find("Kept")->GetComponent<Leaver>()->IsActiveAndEnabled());
    Frames(1);
    EXPECT_EQ(Game().ActiveScene().ObjectCount(), 1u);
}

TEST_F(SceneTeardownTest, AQuitHookThatDestroysOthersLetsEveryComponentHearTheQuit) {
    // Refs rather than plain pointers, because they are read after the objects are gone and then
    // test as false.
    std::vector<engine::Ref<engine::GameObject>> objects;
    for (int i = 0; i < 4; ++i) objects.emplace_back(&engine::GameObject::Create("O" + std::to_string(i)));
    for (int i = 0; i < 4; ++i) {
        auto& leaver = objects[i]->AddComponent<Leaver>();
        // The partners form a ring: O0 names O1, O1 names O2, O2 names O3 and O3 names O0. Each
        // object is therefore condemned by a neighbour during the quit round, whatever order the
        // hooks run in.
        leaver.Partner = objects[(i + 1) % 4];  // each destroys the next
    }
    Frames(1);

    Game().Quit();

    for (const auto& object : objects) EXPECT_FALSE(object) << "destroyed once the quit hooks have run";
}

TEST_F(SceneTeardownTest, ASceneLoadAskedForWhileAnotherSceneWakesFollowsIt) {
    engine::SceneManager::RegisterScene("Splash", R"({"name":"Splash","objects":[
        {"name":"Forward","components":[{"type":"Forwarder","next":"Title"}]},
        {"name":"Logo","components":[{"type":"Leaver"}],"children":[{"name":"Shine"}]}]})");
    engine::SceneManager::RegisterScene("Title", R"({"name":"Title","objects":[{"name":"Menu"}]})");

    // Forward comes first in the scene and asks for "Title" as it wakes. Finding Logo and its
    // child afterwards shows that the rest was still built; the frame below then makes the switch.
    ASSERT_TRUE(engine::SceneManager::LoadScene("Splash"));
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Splash") << "built whole first";
    ASSERT_NE(Game().ActiveScene().Find("Logo/Shine"), nullptr);
    Frames(1);

    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Title");
    EXPECT_NE(Game().ActiveScene().Find("Menu"), nullptr);
}

}  // namespace
