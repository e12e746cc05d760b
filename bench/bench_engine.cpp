// One headless frame with 1,000 active components that each update and hold a waiting routine.
// Target: at most 100 us a frame (the time column is the time of one frame).
#include "engine/Component.hpp"
#include "engine/ComponentRegistry.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Routine.hpp"

#include <benchmark/benchmark.h>

namespace {

class Busy : public engine::Component {
public:
    int Updates = 0;
    int Wakes = 0;
    engine::Routine Loop() {
        for (;;) {
            co_await engine::WaitSeconds(0.25);
            ++Wakes;
        }
    }

private:
    void OnStart() override { StartRoutine(Loop()); }
    void OnUpdate(float) override { ++Updates; }
};
VELMIRE_COMPONENT(Busy)

void FrameWithThousandComponents(benchmark::State& state) {
    engine::Engine game;
    for (int i = 0; i < 1000; ++i) engine::GameObject::Create("Busy").AddComponent<Busy>();
    game.Step();
    for (auto _ : state) game.Step();
}
BENCHMARK(FrameWithThousandComponents)->Unit(benchmark::kMicrosecond);

}  // namespace
