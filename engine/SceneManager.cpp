/*
 * Turns JSON descriptions into live object trees, and uses that to load scenes, instantiate
 * prefabs and copy objects. Text comes from the registered maps first and the assets second;
 * SceneBuilder then builds a batch and finishes it once. A scene switch replaces the active scene
 * before building into it, either at once or through the engine's pending switch. Asynchronous
 * loads wait in a shared list that AdvanceLoads walks, and their handles read progress from the
 * same state.
 */
#include "engine/SceneManager.hpp"

#include "engine/Assets.hpp"
#include "engine/ComponentRegistry.hpp"
#include "engine/Engine.hpp"
#include "engine/Fields.hpp"
#include "engine/Log.hpp"
#include "engine/Scene.hpp"

#include <nlohmann/json.hpp>

#include <map>
#include <set>

namespace engine {

// Shared by the caller's handle, the pending list and the scheduled switch, so it lives as long as
// one of them needs it. A failed load has both Done and Failed set.
struct AsyncOperation::State {
    std::string Name;
    nlohmann::json Description;
    float Progress = 0;
    bool Allow = true;
    bool Done = false;
    bool Failed = false;
    uint64_t RequestFrame = 0;
};

namespace {
constexpr float kHeldProgress = 0.9f;  // loaded, waiting for activation

// Any kind other than "scenes" selects the prefab map. The transparent comparator lets Description
// look up a string_view without building a string.
std::map<std::string, std::string, std::less<>>& Registered(std::string_view kind) {
    static std::map<std::string, std::string, std::less<>> scenes;
    static std::map<std::string, std::string, std::less<>> prefabs;
    return kind == "scenes" ? scenes : prefabs;
}

std::vector<std::shared_ptr<AsyncOperation::State>>& PendingLoads() {
    static std::vector<std::shared_ptr<AsyncOperation::State>> loads;
    return loads;
}

// Takes two or three numbers, and a missing z comes from the fallback: [3, 4] with a zero fallback
// gives (3, 4, 0). One entry that is not a number rejects the whole array.
Vec3 ReadVec3(const nlohmann::json& j, Vec3 fallback) {
    if (!j.is_array() || j.size() < 2) return fallback;
    for (const auto& v : j)
        if (!v.is_number()) return fallback;
    return {j[0].get<float>(), j[1].get<float>(), j.size() > 2 ? j[2].get<float>() : fallback.z};
}

// Writes the same format that SceneBuilder::Build reads, children included. Only what a component
// serializes is carried over; other runtime state is not.
nlohmann::json DescribeObject(GameObject& object) {
    nlohmann::json j;
    j["name"] = object.Name();
    // Left out when it equals the name, which keeps the description short; otherwise the copy
    // carries the same id as its source.
    if (object.Id() != object.Name()) j["id"] = object.Id();
    if (!object.Tag().empty()) j["tag"] = object.Tag();
    j["active"] = object.ActiveSelf();
    const Transform& t = object.GetTransform();
    const Vec3 p = t.LocalPosition(), r = t.EulerAngles(), s = t.LocalScale();
    j["position"] = {p.x, p.y, p.z};
    j["rotation"] = {r.x, r.y, r.z};
    j["scale"] = {s.x, s.y, s.z};
    j["components"] = nlohmann::json::array();
    for (const auto& c : object.Components()) {
        if (c->IsDestroyed()) continue;
        if (!ComponentRegistry::Has(c->TypeName())) {
            Log::Warn("copy of '{}': {} is not registered and is left out", object.Name(), c->TypeName());
            continue;
        }
        nlohmann::json settings = nlohmann::json::object();
        Fields fields(Fields::Mode::Write, settings, nullptr, nullptr);
        c->Serialize(fields);
        // Set after Serialize so that the registered type name wins over a setting of the same
        // key; Build picks the component class by it.
        settings["type"] = c->TypeName();
        j["components"].push_back(std::move(settings));
    }
    j["children"] = nlohmann::json::array();
    for (auto* child : object.Children()) j["children"].push_back(DescribeObject(*child));
    return j;
}
}  // namespace

// Builds object trees from descriptions. Objects are made first with their hooks held back, then
// every component reads its settings (references may point anywhere in the batch), then the batch
// wakes in tree order.
class SceneBuilder final : public RefResolver {
public:
    // With a null problem list, problems are only logged and the check for unknown settings is
    // skipped.
    SceneBuilder(Scene& scene, std::vector<std::string>* problems) : m_scene(scene), m_problems(problems) {}

    // Returns null for a rejected description. A rejected child is left out while its parent and
    // siblings are still built. The root is at depth 0, so depth 64 is accepted and 65 is refused.
    GameObject* Build(const nlohmann::json& description, GameObject* parent, int depth = 0) {
        if (!description.is_object()) return Problem("an object description is not an object"), nullptr;
        if (depth > kMaxDepth) return Problem("objects nested too deep"), nullptr;
        // A working copy, because expanding a prefab link rewrites the description.
        nlohmann::json desc = description;
        if (auto prefab = desc.find("prefab"); prefab != desc.end()) {
            if (!prefab->is_string() || !Expand(desc)) return nullptr;
        }
        const std::string name = desc.value("name", std::string("GameObject"));
        GameObject& object = parent ? GameObject::Create(name, parent, true) : CreateRoot(name);
        // Raised before any component is added, since this flag is what marks the object as under
        // construction until Finish.
        object.m_building = true;
        // Written straight to the field; the effect on the hierarchy is left to the refresh in
        // Finish.
        object.m_activeSelf = desc.value("active", true);
        if (auto id = desc.find("id"); id != desc.end() && id->is_string()) object.SetId(id->get<std::string>());
        if (auto tag = desc.find("tag"); tag != desc.end() && tag->is_string()) object.SetTag(tag->get<std::string>());
        Transform& t = object.GetTransform();
        if (auto p = desc.find("position"); p != desc.end()) t.SetLocalPosition(ReadVec3(*p, {}));
        if (auto r = desc.find("rotation"); r != desc.end()) t.SetEulerAngles(ReadVec3(*r, {}));
        if (auto s = desc.find("scale"); s != desc.end()) t.SetLocalScale(ReadVec3(*s, {1, 1, 1}));
        // Added before its children are built, so the batch lists parents ahead of their
        // descendants.
        m_batch.push_back(&object);
        if (auto components = desc.find("components"); components != desc.end() && components->is_array()) {
            for (const auto& settings : *components) {
                const std::string type = settings.is_object() ? settings.value("type", std::string()) : "";
                Component* c = object.AddComponent(type);
                if (!c) {
                    Problem("'" + name + "': no component type '" + type + "'");
                    continue;
                }
                // Settings are kept for Finish, because a reference may name an object that comes
                // later in the batch.
                m_settings.push_back({c, settings});
            }
        }
        // Children from an expanded prefab and those added by the link are both in this array by
        // now.
        if (auto children = desc.find("children"); children != desc.end() && children->is_array())
            for (const auto& child : *children) Build(child, &object, depth + 1);
        return &object;
    }

    // Settings, then wake the batch. The roots take their place in the live hierarchy.
    void Finish(bool wake = true) {
        // Runs once all objects exist, so Resolve can find any of them whatever their order in the
        // description.
        for (auto& [component, settings] : m_settings) {
            Fields fields(Fields::Mode::Read, settings, this, m_problems);
            const std::string where = component->TypeName() + " on '" + component->GetGameObject().Name() + "'";
            // A component whose settings throw is reported and the rest of the batch still gets
            // its settings.
            try {
                component->Serialize(fields);
            } catch (const std::exception& e) {
                Problem(where + ": settings failed: " + e.what());
            }
            if (m_problems) {
                // Compares the keys present with those the component asked for, so a misspelled
                // setting is reported instead of silently ignored. The "type" key is exempt
                // because Build reads it.
                std::set<std::string> known(fields.Consumed().begin(), fields.Consumed().end());
                for (const auto& [key, value] : settings.items())
                    if (key != "type" && !known.contains(key)) Problem(where + ": no setting '" + key + "'");
            }
        }
        // Cleared on the whole batch before the first wake, so a hook that reaches another object
        // of the batch does not find it still marked as building.
        for (auto* object : m_batch) object->m_building = false;
        if (!wake) return;
        for (auto* object : m_batch) {
            GameObject* parent = object->Parent();
            // Only objects whose parent lies outside the batch are refreshed here. If A has child
            // B and both were built now, the loop refreshes A and passes over B.
            const bool batchRoot = !parent || std::ranges::find(m_batch, parent) == m_batch.end();
            if (batchRoot) object->RefreshHierarchyFlag();
        }
    }

    // Searches from near to far: ids in the batch, ids in the target scene, paths in that scene,
    // then ids in the active and persistent scenes. The batch comes first so that a reference
    // inside a copy finds the copy, even when the original has the same id.
    [[nodiscard]] GameObject* Resolve(std::string_view id) const override {
        for (auto* object : m_batch)
            if (object->Id() == id) return object;
        if (auto* found = m_scene.FindById(id)) return found;
        if (auto* found = m_scene.Find(id)) return found;
        Engine& engine = Engine::Current();
        // The target differs from the active scene when building under a persistent parent or into
        // the scratch scene of Check.
        if (&m_scene != &engine.ActiveScene())
            if (auto* found = engine.ActiveScene().FindById(id)) return found;
        return engine.PersistentScene().FindById(id);
    }

    [[nodiscard]] const std::vector<GameObject*>& Batch() const { return m_batch; }

private:
    static constexpr int kMaxDepth = 64;

    // The scene must own the object before it is listed as a root, as the root list does not own
    // anything.
    GameObject& CreateRoot(const std::string& name) {
        GameObject& object = m_scene.Adopt(std::make_unique<GameObject>(m_scene, name));
        m_scene.AddRoot(object);
        return object;
    }

    // Replaces a prefab link by the prefab's description with this entry's overrides.
    bool Expand(nlohmann::json& desc) {
        const std::string prefab = desc["prefab"].get<std::string>();
        if (++m_expansions > kMaxDepth) return Problem("prefab '" + prefab + "' includes itself"), false;
        auto base = SceneManagerAccess::Prefab(prefab);
        if (!base || !base->is_object()) return Problem("no prefab '" + prefab + "'"), false;
        // Works on a copy of the prefab; the link's own values are laid over it.
        nlohmann::json merged = *base;
        // Each key replaces the prefab's value whole, so a link's position supplants the entire
        // array and is not added to it.
        for (const char* key : {"name", "id", "tag", "active", "position", "rotation", "scale"})
            if (desc.contains(key)) merged[key] = desc[key];
        // Overrides are grouped by component type. With settings {"Mover": {"speed": 3}}, each
        // Mover in the prefab gets speed 3 and keeps its other values. A type the prefab lacks has
        // no effect.
        if (auto overrides = desc.find("settings"); overrides != desc.end() && overrides->is_object()) {
            for (auto& component : merged["components"])
                if (auto o = overrides->find(component.value("type", std::string())); o != overrides->end())
                    component.update(*o);
        }
        // The link's children are appended after the prefab's own and replace none of them.
        if (auto children = desc.find("children"); children != desc.end() && children->is_array())
            for (const auto& child : *children) merged["children"].push_back(child);
        desc = std::move(merged);
        // The merged description started from the prefab, so a "prefab" key left here means the
        // prefab is itself a link. The name, position and similar keys set by the outer link are
        // already merged and win again in the next round.
        if (desc.contains("prefab")) return Expand(desc);
        return true;
    }

    // Returns nothing, so callers pair it with their failure value through the comma operator.
    void Problem(std::string text) const {
        Log::Warn("scene: {}", text);
        if (m_problems) m_problems->push_back(std::move(text));
    }

public:
    struct SceneManagerAccess {
        static std::optional<nlohmann::json> Prefab(const std::string& name);
    };

private:
    Scene& m_scene;
    std::vector<std::string>* m_problems;
    std::vector<GameObject*> m_batch;
    std::vector<std::pair<Component*, nlohmann::json>> m_settings;
    int m_expansions = 0;
};

// Goes through Description, so a registered prefab takes precedence over an asset of the same
// name.
std::optional<nlohmann::json> SceneBuilder::SceneManagerAccess::Prefab(const std::string& name) {
    return SceneManager::Description("prefabs", name);
}

// AsyncOperation ---------------------------------------------------------------------------------

float AsyncOperation::Progress() const { return m_state ? m_state->Progress : 0; }
// A handle without state reads as done and failed, so code polling it for completion does not wait
// forever.
bool AsyncOperation::IsDone() const { return !m_state || m_state->Done; }
bool AsyncOperation::Failed() const { return !m_state || m_state->Failed; }
void AsyncOperation::SetAllowSceneActivation(bool allow) {
    if (m_state) m_state->Allow = allow;
}
bool AsyncOperation::AllowSceneActivation() const { return m_state && m_state->Allow; }

// SceneManager -----------------------------------------------------------------------------------

void SceneManager::RegisterScene(std::string name, std::string json) { Registered("scenes")[std::move(name)] = std::move(json); }

// Registering a name again replaces the earlier text.
void SceneManager::RegisterPrefab(std::string name, std::string json) {
    Registered("prefabs")[std::move(name)] = std::move(json);
}

// Yields nothing both for absent text and for invalid JSON; only the second is logged here, and
// callers log the first. Kind "prefabs" and name "Coin" read "prefabs/Coin.json" unless a
// registered entry exists. The text is parsed afresh on each call.
std::optional<nlohmann::json> SceneManager::Description(std::string_view kind, std::string_view name) {
    std::optional<std::string> text;
    auto& registered = Registered(kind);
    if (auto it = registered.find(name); it != registered.end())
        text = it->second;
    else
        text = Assets::ReadText(std::string(kind) + "/" + std::string(name) + ".json");
    if (!text) return std::nullopt;
    // With exceptions turned off, a syntax error comes back as a discarded value, tested below.
    auto parsed = nlohmann::json::parse(*text, nullptr, false);
    if (parsed.is_discarded()) {
        Log::Error("{} '{}' is not valid JSON", kind, name);
        return std::nullopt;
    }
    return parsed;
}

// The new scene must be in place before the builder is made, because the builder keeps a reference
// to it. One builder serves all root objects, so they can refer to each other and none wakes
// before all are built. A description without an "objects" array gives an empty scene.
void SceneManager::SwitchTo(const std::string& name, const nlohmann::json& description) {
    Engine& engine = Engine::Current();
    engine.ReplaceActiveScene(std::make_unique<Scene>(name));
    SceneBuilder builder(engine.ActiveScene(), nullptr);
    if (auto objects = description.find("objects"); objects != description.end() && objects->is_array())
        for (const auto& object : *objects) builder.Build(object, nullptr);
    builder.Finish();
}

// True means the description was found and parsed; the switch itself may still be pending. An
// unknown name leaves the current scene untouched.
bool SceneManager::LoadScene(std::string_view name) {
    auto description = Description("scenes", name);
    if (!description) {
        Log::Error("no scene '{}'", name);
        return false;
    }
    Engine& engine = Engine::Current();
    // Owns its name and description, since it may run after this call has returned and the
    // caller's view is gone.
    auto sw = [n = std::string(name), d = std::move(*description)] { SwitchTo(n, d); };
    if (engine.DefersDestroys())  // never under the hooks of a scene being built or torn down
        engine.SetPendingSceneSwitch(std::move(sw));
    else {
        sw();
        engine.FlushDestroys();
    }
    return true;
}

// Reads and parses the description within this call; only the switch waits. On failure the handle
// is returned already done and failed, and never joins the pending list.
AsyncOperation SceneManager::LoadSceneAsync(std::string_view name) {
    auto state = std::make_shared<AsyncOperation::State>();
    state->Name = std::string(name);
    auto description = Description("scenes", name);
    if (!description) {
        Log::Error("no scene '{}'", name);
        state->Failed = true;
        state->Done = true;
        return AsyncOperation(state);
    }
    state->Description = std::move(*description);
    // AdvanceLoads ignores the load until the frame count has passed this value: requested on
    // frame 10, it can move on from frame 11.
    state->RequestFrame = Engine::Current().FrameCount();
    PendingLoads().push_back(state);
    return AsyncOperation(state);
}

void SceneManager::AdvanceLoads() {
    auto& loads = PendingLoads();
    Engine& engine = Engine::Current();
    for (auto& load : loads) {
        if (load->Done || engine.FrameCount() <= load->RequestFrame) continue;
        load->Progress = kHeldProgress;
        // A held load stays at 0.9 and does not block later loads in the list.
        if (!load->Allow) continue;
        auto state = load;
        // The closure shares the state, so the load survives even if the list is cleared. Done is
        // set only after the new scene has been built and woken.
        engine.SetPendingSceneSwitch([state] {
            SwitchTo(state->Name, state->Description);
            state->Progress = 1;
            state->Done = true;
        });
        break;  // one switch per frame
    }
    // A load scheduled above stays listed until a call that finds its switch completed.
    std::erase_if(loads, [](const auto& l) { return l->Done; });
}

// Handles already given out keep their state, but it is no longer advanced from here.
void SceneManager::ResetLoads() { PendingLoads().clear(); }

std::string SceneManager::ActiveSceneName() { return Engine::Current().ActiveScene().Name(); }

// Moves the whole tree, starting from the topmost ancestor, whichever object of it is passed. A
// tree already in the persistent scene is left as it is.
void SceneManager::DontDestroyOnLoad(GameObject& object) {
    GameObject* root = &object;
    while (root->Parent()) root = root->Parent();
    Engine& engine = Engine::Current();
    Scene& persistent = engine.PersistentScene();
    if (&root->GetScene() == &persistent) return;
    Scene& from = root->GetScene();
    // The tree is gathered first, and ownership then moves object by object.
    std::vector<GameObject*> tree;
    auto collect = [&tree](auto& self, GameObject& o) -> void {
        tree.push_back(&o);
        for (auto* child : o.Children()) self(self, *child);
    };
    collect(collect, *root);
    for (auto* o : tree) persistent.Adopt(from.Release(*o));
    // Release took the root off the old scene's root list and Adopt adds none, so it is listed
    // here. Descendants stay reachable through their parents.
    persistent.AddRoot(*root);
}

// Builds into the parent's scene when there is one, so a child is owned by the same scene as its
// parent. Returns null if the description is rejected.
GameObject* SceneManager::Build(const nlohmann::json& description, GameObject* parent) {
    Engine& engine = Engine::Current();
    SceneBuilder builder(parent ? parent->GetScene() : engine.ActiveScene(), nullptr);
    GameObject* root = builder.Build(description, parent);
    builder.Finish();
    return root;
}

GameObject* SceneManager::Instantiate(std::string_view prefab, Vec3 position, GameObject* parent) {
    auto description = Description("prefabs", prefab);
    if (!description) {
        Log::Error("no prefab '{}'", prefab);
        return nullptr;
    }
    Engine& engine = Engine::Current();
    SceneBuilder builder(parent ? parent->GetScene() : engine.ActiveScene(), nullptr);
    GameObject* root = builder.Build(*description, parent);
    // Set between Build and Finish, so waking hooks see the requested position and not the one in
    // the prefab.
    if (root) root->GetTransform().SetPosition(position);
    builder.Finish();
    return root;
}

// Copies by describing the original and building that description. The result is never null: the
// description is an object at depth 0 without a prefab link, which Build does not reject.
GameObject& SceneManager::Instantiate(GameObject& original, Vec3 position, GameObject* parent) {
    const nlohmann::json description = DescribeObject(original);
    Engine& engine = Engine::Current();
    SceneBuilder builder(parent ? parent->GetScene() : engine.ActiveScene(), nullptr);
    GameObject* root = builder.Build(description, parent);
    // The root's rotation is cleared while its scale and the children's transforms are kept.
    root->GetTransform().SetEulerAngles({});
    root->GetTransform().SetPosition(position);
    builder.Finish();
    return *root;
}

// Reports problems such as unknown component types, unread settings and broken prefab links. A
// scene that cannot be read gives a single entry.
std::vector<std::string> SceneManager::Check(std::string_view sceneName) {
    std::vector<std::string> problems;
    auto description = Description("scenes", sceneName);
    if (!description) return {"no scene '" + std::string(sceneName) + "'"};
    // Built into a scratch scene with every hook held back, then thrown away unwoken.
    Scene scratch{std::string(sceneName)};
    {
        // The builder holds raw pointers to the scratch objects, so its scope ends before they are
        // destroyed.
        SceneBuilder builder(scratch, &problems);
        if (auto objects = description->find("objects"); objects != description->end() && objects->is_array())
            for (const auto& object : *objects) builder.Build(object, nullptr);
        builder.Finish(false);
    }
    Engine& engine = Engine::Current();
    // Loops over a copy of the root list, so changes to the original during destruction cannot
    // disturb the iteration.
    for (auto* root : std::vector<GameObject*>(scratch.Roots())) engine.DestroyNow(*root);
    return problems;
}

// Lists scene files by name without extension, sorted by the set. Scenes that were only registered
// in code do not appear, and a folder that cannot be opened gives an empty list.
std::vector<std::string> SceneManager::ShippedScenes() {
    std::set<std::string> names;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(Assets::Root() / "scenes", ec))
        if (entry.path().extension() == ".json") names.insert(entry.path().stem().string());
    return {names.begin(), names.end()};
}

}  // namespace engine
