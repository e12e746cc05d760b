// velmire: the game. Parses the command line, sets up the data folder and the engine, loads the
// first scene and runs frames until the player quits (or, headless, for the given game time).
#include "CommandLine.hpp"

#include "engine/Application.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/Scene.hpp"
#include "engine/SceneManager.hpp"
#include "engine/services/Files.hpp"

#include <cstdio>
#include <string>
#include <vector>

namespace {
constexpr const char* kFirstScene = "Boot";

int CountObjects(const engine::Scene& scene) {
    int count = 0;
    auto visit = [&](auto& self, const engine::GameObject& o) -> void {
        ++count;
        for (auto* child : o.Children()) self(self, *child);
    };
    for (auto* root : scene.Roots()) visit(visit, *root);
    return count;
}
}  // namespace

int main(int argc, char** argv) {
    std::string error;
    const auto line = CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!line) {
        std::fprintf(stderr, "velmire: %s\n%s\n", error.c_str(), CommandLine::kUsage);
        return 2;
    }
    if (line->Help) {
        std::printf("%s\n", CommandLine::kUsage);
        return 0;
    }
    engine::Files::SetData(line->DataDir);

    engine::Engine game(engine::EngineOptions{.Headless = true});
    if (!line->Headless) engine::Log::Warn("no window back end yet: running headless");
    if (!engine::SceneManager::LoadScene(kFirstScene)) return 1;

    const double seconds = line->Seconds > 0 ? line->Seconds : 10.0;
    game.RunSeconds(seconds);
    game.Quit();
    std::printf("velmire: ran %llu frames (%.2f game seconds) in scene '%s' with %d objects, seed %llu\n",
                static_cast<unsigned long long>(game.FrameCount()), game.Now(),
                engine::SceneManager::ActiveSceneName().c_str(), CountObjects(game.ActiveScene()),
                static_cast<unsigned long long>(line->Seed));
    return 0;
}
