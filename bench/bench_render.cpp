// A busy headless frame: backdrop layers, the heroine and ten monsters (skeletons, animated), 50
// floating numbers of sprite glyphs, 30 coins, sparks, and a HUD
// of 200 widgets with texts that change ten times a second. Reported per frame: simulated and
// drawn by the software renderer, and simulated only.
#include "engine/Component.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/anim/SkeletonRenderer.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/render/ParticleEmitter.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Palette.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiRect.hpp"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

// A floating number: six glyph sprites rising.
class FloatingNumber : public engine::Component {
public:
    // Shifts the glyph choice so that neighbouring numbers show different sprites. BuildField sets
    // it right after adding the component.
    int Seed = 0;

protected:
    // Rises 2 units a second and jumps back to 2 once above 14. The number stays in the field
    // however long the benchmark runs, so the load does not drift away.
    void OnUpdate(float dt) override {
        engine::Vec3 p = GetTransform().Position();
        p.y += 2 * dt;
        if (p.y > 14) p.y = 2;
        GetTransform().SetPosition(p);
    }
    // Puts the glyphs straight into the current draw list instead of owning six sprite components.
    void OnLateUpdate(float) override {
        const engine::Vec3 p = GetTransform().Position();
        for (int i = 0; i < 6; ++i) {
            // The remainder keeps the glyph index within 0 to 26. Seed 49, for example, gives 22,
            // 25, 1, 4, 7 and 10.
            const std::string glyph = "dmg_critical_" + std::to_string((Seed + i * 3) % 27);
            engine::DrawList::Current().AddSprite(glyph, {p.x + i * 0.9f, p.y, 0.9f, 1.2f}, 0, Color{1, 1, 1, 1}, 40);
        }
    }
};

// The currency texts change ten times a second.
class CurrencyTicker : public engine::Component {
public:
    // Not owned. It must be set before the first Tick, which uses it unchecked; BuildHud points it
    // at the Text on the same object.
    engine::Text* Label = nullptr;
    int Value = 12345;

protected:
    void OnStart() override { InvokeRepeating(&CurrencyTicker::Tick, 0.0, 0.1); }
    void Tick() {
        Value += 137;
        // Splits the value at 10,000, the unit that 만 stands for: the first tick makes 12345 into
        // 12482, shown as "1만 2482". The text differs on every tick, so the label cannot simply
        // keep its old content.
        Label->SetText(std::to_string(Value / 10000) + "만 " + std::to_string(Value % 10000));
    }
};

// Anchors and pivot all sit at {0, 0}, so "at" is the offset between the same corner of parent and
// child. Positions of nested widgets are therefore relative to their slot or button. Returning the
// object lets callers chain AddComponent.
GameObject& Widget(const std::string& name, GameObject& parent, Vec2 at, Vec2 size) {
    GameObject& object = GameObject::Create(name, &parent);
    auto& rect = object.AddComponent<engine::UiRect>();
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetPivot({0, 0});
    rect.SetSize(size);
    rect.SetAnchoredPosition(at);
    return object;
}

// Create takes no engine argument, so an engine must already exist when this runs; BusyGame sees
// to that.
void BuildField() {
    GameObject::Create("Camera").AddComponent<engine::Camera>();
    for (int layer = 0; layer < 6; ++layer) {
        GameObject& object = GameObject::Create("Layer" + std::to_string(layer));
        object.GetTransform().SetPosition({0, 16, 0});
        auto& sprite = object.AddComponent<engine::SpriteRenderer>();
        sprite.SetSprite("bg_0_" + std::to_string(layer));
        sprite.SetSize({36, 18});
        // The layers take orders -10 to -5, below the coins at 20 and the floating numbers at 40.
        sprite.SetSortingOrder(-10 + layer);
    }
    // A facing of -1 mirrors the figure through its x scale, which turns the monsters towards the
    // heroine on their left. The animation loops, so the skeleton keeps moving for the whole
    // measurement.
    auto figure = [](const std::string& name, engine::Vec3 at, float facing, const char* skeleton, const char* skin,
                     const char* animation) {
        GameObject& object = GameObject::Create(name);
        object.GetTransform().SetPosition(at);
        object.GetTransform().SetLocalScale({facing, 1, 1});
        auto& view = object.AddComponent<engine::SkeletonRenderer>();
        view.SetSkeleton(skeleton, skin);
        view.SetAnimation(0, animation, true);
    };
    figure("Heroine", {-10, 8, 0}, 1, "heroine", "", "walk");
    const char* monsters[5] = {"monster00_small_Slime", "monster02_Wolf", "monster05_Goblin", "monster07_Mushroom",
                               "monster04_Boar"};
    // Ten monsters share five skeletons, two of each, spaced 1.8 apart from x = -2 to 14.2.
    for (int i = 0; i < 10; ++i)
        figure("Monster" + std::to_string(i), {-2.0f + i * 1.8f, 8, 0}, -1, monsters[i % 5], "V1", "Walk");
    // Ten columns by five rows, with i / 10 as an integer division: number 37 is in column 7, row
    // 3, at x = 5, y = 9.5. The top row starts at y = 12, still under the height of 14 where a
    // number wraps.
    for (int i = 0; i < 50; ++i) {
        GameObject& object = GameObject::Create("Number" + std::to_string(i));
        object.GetTransform().SetPosition({-16.0f + (i % 10) * 3.0f, 2.0f + (i / 10) * 2.5f, 0});
        object.AddComponent<FloatingNumber>().Seed = i;
    }
    for (int i = 0; i < 30; ++i) {
        GameObject& object = GameObject::Create("Coin" + std::to_string(i));
        object.GetTransform().SetPosition({-15.0f + i, 8.5f + (i % 3) * 0.4f, 0});
        auto& sprite = object.AddComponent<engine::SpriteRenderer>();
        sprite.SetSprite("coin");
        sprite.SetSortingOrder(20);
    }
    GameObject& sparks = GameObject::Create("Sparks");
    sparks.GetTransform().SetPosition({4, 10, 0});
    sparks.AddComponent<engine::ParticleEmitter>();
}

// Lays out the HUD on one canvas. The widgets counter covers the objects made through Widget and
// decides how many buttons are added, so each block must add what it created.
void BuildHud() {
    GameObject& root = GameObject::Create("Canvas");
    root.AddComponent<engine::Canvas>();
    root.AddComponent<engine::CanvasScaler>();
    int widgets = 0;
    // Currency bar: 8 slots of panel, icon and text.
    const char* icons[8] = {"icon_gold", "icon_diamond", "icon_redstone", "icon_bizarre",
                            "icon_key",  "icon_cube",    "icon_star",     "icon_fragment"};
    // Four slots to a row: slot 5 is in column 1, row 1, at {275, 80}.
    for (int i = 0; i < 8; ++i) {
        GameObject& slot = Widget("Slot", root, {10.0f + (i % 4) * 265, 10.0f + (i / 4) * 70}, {255, 60});
        auto& panel = slot.AddComponent<engine::Image>();
        panel.SetSprite("ui_panel");
        panel.SetType(engine::ImageType::Sliced);
        // The borders take 52 of the slot's 60 units of height, which leaves a middle band of 8 to
        // stretch.
        panel.SetBorder(26, 26, 26, 26);
        panel.SetColor(engine::Palette::Of(engine::Palette::PanelDeep));
        Widget("Icon", slot, {6, 6}, {48, 48}).AddComponent<engine::Image>().SetSprite(icons[i]);
        GameObject& label = Widget("Amount", slot, {60, 0}, {190, 60});
        auto& text = label.AddComponent<engine::Text>();
        text.SetFontSize(30);
        label.AddComponent<CurrencyTicker>().Label = &text;
        widgets += 3;
    }
    // Skill bar, shortcuts and menu tabs: round buttons with icons and captions.
    const char* buttons[6] = {"icon_skill1", "icon_skill2", "icon_skill3", "icon_skill4", "icon_mail", "icon_gear"};
    // Starts from the 24 widgets of the currency bar and adds three per button, so it ends after
    // 57 buttons with the counter at 195. The bound is tested only between buttons, hence the step
    // past 194.
    for (int i = 0; widgets < 194; ++i) {
        // Nine buttons to a row with a gap of 10 between them. The last one, i = 56, is in column
        // 2, row 6, at {250, 1750}.
        GameObject& button = Widget("Button", root, {20.0f + (i % 9) * 115, 1000.0f + (i / 9) * 125}, {105, 105});
        auto& base = button.AddComponent<engine::Image>();
        base.SetSprite("ui_round");
        base.SetColor(engine::Palette::Of(engine::Palette::ButtonCalm));
        button.AddComponent<engine::Button>();
        Widget("Icon", button, {12, 8}, {80, 80}).AddComponent<engine::Image>().SetSprite(buttons[i % 6]);
        auto& caption = Widget("Caption", button, {0, 80}, {105, 30}).AddComponent<engine::Text>();
        caption.SetText(i % 2 == 0 ? "스킬" : "우편함");
        caption.SetFontSize(22);
        widgets += 3;
    }
    // A cooldown cover and a panel text block.
    GameObject& cover = Widget("Cooldown", root, {20, 1000}, {105, 105});
    // Has the position and size of the first button and is created after the buttons, as a
    // half-transparent cover over it.
    auto& fill = cover.AddComponent<engine::Image>();
    fill.SetSprite("ui_circle");
    fill.SetFill(engine::FillMethod::Radial360, engine::FillOrigin::Top);
    fill.SetFillAmount(0.4f);
    fill.SetColor(Color{0, 0, 0, 0.55f});
    auto& quest = Widget("Quest", root, {20, 880}, {1040, 100}).AddComponent<engine::Text>();
    quest.SetText("몬스터 처치 <color=#F43F00>10</color> / 30");
    quest.SetFontSize(34);
    widgets += 2;
}

// The scene both benchmarks share. The engine member is constructed before the constructor body
// runs, though it is declared below it, and the headless platform starts before any object is
// made. The ten frames at the end keep first-frame work such as OnStart out of the measured loop.
struct BusyGame {
    BusyGame() {
        engine::Platform::StartHeadless(game);
        BuildField();
        BuildHud();
        game.RunFrames(10);
    }
    engine::Engine game;
};

// Asks the renderer to draw each frame, which headless it does only on request. Everything else
// matches BM_BusyFrameSimulated, so the difference between the two results is the cost of drawing.
void BM_BusyFrameDrawn(benchmark::State& state) {
    BusyGame busy;
    engine::Renderer::Current()->SetDrawEveryFrame(true);
    for (auto _ : state) busy.game.Step();
}
BENCHMARK(BM_BusyFrameDrawn)->Unit(benchmark::kMicrosecond);

// Leaves drawing off, so a step covers the simulation and the filling of the draw list.
void BM_BusyFrameSimulated(benchmark::State& state) {
    BusyGame busy;
    for (auto _ : state) busy.game.Step();
}
BENCHMARK(BM_BusyFrameSimulated)->Unit(benchmark::kMicrosecond);

}  // namespace
