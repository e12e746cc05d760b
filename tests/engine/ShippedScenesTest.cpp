#include "EngineFixture.hpp"

#include "engine/SceneManager.hpp"

namespace {

using ShippedScenes = HeadlessEngine;

// Every scene the game ships names only component types, settings, objects, prefabs and button
// actions that exist.
TEST_F(ShippedScenes, EverySceneNamesOnlyWhatExists) {
    const auto scenes = engine::SceneManager::ShippedScenes();
    ASSERT_FALSE(scenes.empty());

    for (const auto& scene : scenes) {
        const auto problems = engine::SceneManager::Check(scene);
        EXPECT_TRUE(problems.empty()) << scene << ": " << (problems.empty() ? "" : problems.front());
    }
}

}  // namespace
