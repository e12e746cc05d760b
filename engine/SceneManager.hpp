#pragma once
// SceneManager: scenes and prefabs described in JSON assets (assets/scenes/<Name>.json,
// assets/prefabs/<Name>.json), loaded by name, at once or in the background, and copies of
// prefabs and of live objects made from the same description.
//
// Description of an object: {"name", "id" (what references name; default the name), "tag",
// "active", "position": [x,y,z], "rotation": [x,y,z] (degrees), "scale": [x,y,z],
// "components": [{"type": "ClassName", ...settings}], "children": [...]}; or
// {"prefab": "Name", ...the same keys as overrides, "settings": {"ClassName": {...}}}.
// A scene is {"name": "...", "objects": [...]}.
#include "engine/GameObject.hpp"
#include "engine/Math.hpp"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AsyncOperation {
public:
    AsyncOperation() = default;
    // 0.9 once loaded; stays there until activation is allowed, then 1 and done.
    [[nodiscard]] float Progress() const;
    [[nodiscard]] bool IsDone() const;
    [[nodiscard]] bool Failed() const;
    void SetAllowSceneActivation(bool allow);
    [[nodiscard]] bool AllowSceneActivation() const;

    struct State;

private:
    friend class SceneManager;
    explicit AsyncOperation(std::shared_ptr<State> state) : m_state(std::move(state)) {}
    std::shared_ptr<State> m_state;
};

class SceneManager {
public:
    // Descriptions given by code (tests, generated scenes) take precedence over asset files.
    static void RegisterScene(std::string name, std::string json);
    static void RegisterPrefab(std::string name, std::string json);

    // Inside a frame the switch happens at the end of the frame; outside, at once.
    static bool LoadScene(std::string_view name);
    static AsyncOperation LoadSceneAsync(std::string_view name);
    [[nodiscard]] static std::string ActiveSceneName();
    static void DontDestroyOnLoad(GameObject& object);

    static GameObject* Instantiate(std::string_view prefab, Vec3 position, GameObject* parent = nullptr);
    static GameObject& Instantiate(GameObject& original, Vec3 position, GameObject* parent = nullptr);
    // Builds an object tree from a description under the parent (or as a root of the active scene).
    static GameObject* Build(const nlohmann::json& description, GameObject* parent = nullptr);

    // Everything wrong with a scene: unknown component types, settings and actions, references to
    // objects that do not exist, broken prefab links. Empty when the scene is sound.
    [[nodiscard]] static std::vector<std::string> Check(std::string_view sceneName);
    // The scenes in the asset folder.
    [[nodiscard]] static std::vector<std::string> ShippedScenes();

    // The description of a scene or prefab ("scenes" or "prefabs"): registered, else the asset file.
    [[nodiscard]] static std::optional<nlohmann::json> Description(std::string_view kind, std::string_view name);

    static void AdvanceLoads();    // once a frame, by the engine
    static void ResetLoads();      // a new engine starts with no loads under way

private:
    static void SwitchTo(const std::string& name, const nlohmann::json& description);
};

}  // namespace engine
