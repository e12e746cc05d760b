// The field's skeletons and bodies for one headless frame: the heroine in her combined skin and ten
// monsters animating, posing and making their triangles, with triggers and a physics step. The
// time column is one frame; the skeletal share of the busy-field budget (4,000 us drawn, 300 us
// simulated) should stay well inside it.
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/anim/SkeletonRenderer.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/RenderBackend.hpp"
#include "engine/render/Renderer.hpp"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr const char* kMonsters[] = {"monster02_Wolf", "monster05_Goblin", "monster07_Mushroom", "monster09_Bee",
                                     "monster12_Golem", "monster18_Floating_Eye", "monster20_Book",
                                     "monster22_Ox", "monster26_Snail", "monster30_Hamy"};

void BusyFieldSkeletons(benchmark::State& state) {
    engine::Engine game;
    // Headless, the renderer draws only on request: the list is filled, the pixels are not.
    game.AddSystem(std::make_unique<engine::Renderer>(engine::RenderBackend::CreateHeadless(1080, 1920)));
    auto& heroine = engine::GameObject::Create("heroine");
    heroine.SetTag("mainchar");
    auto& look = heroine.AddComponent<engine::SkeletonRenderer>();
    (void)look.SetSkeleton("heroine");
    engine::Skin combined("Combined Skin");
    for (const char* part : {"costume/costume3", "sword/sword17", "wing/wing2", "magicaljin/magicaljin1"})
        combined.AddSkin(*look.Data()->FindSkin(part));
    look.SetSkin(combined);
    (void)look.SetAnimation(0, "attack1", true);
    heroine.AddComponent<engine::Rigidbody2D>().SetGravityScale(0);
    heroine.AddComponent<engine::Collider2D>().SetTrigger(true);
    float x = 3;
    for (const char* name : kMonsters) {
        auto& monster = engine::GameObject::Create(name);
        monster.SetTag("monster");
        monster.GetTransform().SetPosition({x, 0, 0});
        monster.GetTransform().SetLocalScale({-1.2f, 1.2f, 1});
        x += 1.5f;
        auto& view = monster.AddComponent<engine::SkeletonRenderer>();
        (void)view.SetSkeleton(name, "V2");
        (void)view.SetAnimation(1, "Attack", true);
        monster.AddComponent<engine::Rigidbody2D>().SetGravityScale(0);
        monster.AddComponent<engine::Collider2D>();
    }
    game.Step();
    for (auto _ : state) game.Step();
}
BENCHMARK(BusyFieldSkeletons)->Unit(benchmark::kMicrosecond);

}  // namespace
