/*
 * Runs the game loop and decides when objects, routines and delayed calls start and end. Step
 * advances time, then goes through starts, fixed steps, updates, due calls, routines, late updates
 * and rendering before it carries out queued destroys and, last, a pending scene switch. The
 * working lists hold components as raw pointers, so a destroy asked for inside a frame, routine or
 * hook is queued rather than done while a list is being walked. Routines and delayed calls carry
 * their owner, which lets destruction end them with it.
 */
#include "engine/Engine.hpp"

#include "engine/Component.hpp"
#include "engine/GameObject.hpp"
#include "engine/Input.hpp"
#include "engine/Log.hpp"
#include "engine/Ref.hpp"
#include "engine/Scene.hpp"
#include "engine/SceneManager.hpp"
#include "engine/detail/CallHook.hpp"

#include <algorithm>
#include <chrono>
#include <stdexcept>

namespace engine {
namespace {
Engine* g_current = nullptr;
constexpr double kTimeSlack = 1e-9;      // s: float error when comparing due times
constexpr int kMaxInvokesPerFrame = 1000;  // per delayed call, against a runaway period
constexpr int kMaxTeardownObjects = 1'000'000;  // against hooks that make an object for every one destroyed

double WallSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

// One started routine. Root is the outermost coroutine, whose frame the task must destroy; Leaf is
// the innermost one that suspended, and resuming has to go there.
struct Engine::RoutineTask {
    Component* Owner = nullptr;
    std::string Name;
    Routine::Handle Root;
    std::coroutine_handle<> Leaf;
    WaitState Wait;
    uint64_t SuspendFrame = 0;
    bool Running = false;
    // Asks for an end; Done follows once the routine has finished or its frame is destroyed. The
    // two differ while a routine stops itself.
    bool Stopped = false;
    bool Done = false;
};

struct Engine::InvokeEntry {
    Component* Owner = nullptr;
    InvokeKey Key;
    std::function<void()> Call;
    double At = 0;
    // Negative means a single call, zero once per frame, positive a repeat at that interval in
    // seconds.
    double Period = -1;
    bool Dead = false;
};

Engine::Engine(EngineOptions options) : m_options(options) {
    // Thrown before g_current changes, so a refused second engine leaves the first one in place.
    if (g_current) throw std::logic_error("only one engine may exist at a time");
    g_current = this;
    m_startWall = WallSeconds();
    m_activeScene = std::make_unique<Scene>("Untitled");
    m_persistentScene = std::make_unique<Scene>("DontDestroyOnLoad");
    Input::Reset();
    SceneManager::ResetLoads();
}

Engine::~Engine() {
    Unload(*m_activeScene);
    Unload(*m_persistentScene);
    Unload(*m_activeScene);  // what the persistent objects' hooks made meanwhile
    // Systems go after the scenes, and g_current is cleared last, so hooks run by Unload can still
    // reach both.
    m_systems.clear();
    g_current = nullptr;
}

Engine& Engine::Current() {
    if (!g_current) throw std::logic_error("no engine is running");
    return *g_current;
}

bool Engine::Exists() { return g_current != nullptr; }

// Headless runs use game time here, so real-time waits also advance by frames and not by the
// machine's clock.
double Engine::Realtime() const { return m_options.Headless ? m_time : WallSeconds() - m_startWall; }

System& Engine::AddSystem(std::unique_ptr<System> system) {
    m_systems.push_back(std::move(system));
    return *m_systems.back();
}

void Engine::Step() { Step(m_options.FrameSeconds); }

void Engine::Step(double frameSeconds) {
    // Makes DefersDestroys true for the whole frame, which keeps pointers valid while the lists
    // below are walked.
    m_inFrame = true;
    ++m_frame;
    RunDestroys();  // asked for by hooks between frames
    m_deltaTime = static_cast<float>(frameSeconds);
    // Fixed headless frames count time from the frame number, so long runs do not drift.
    if (m_options.Headless && frameSeconds == m_options.FrameSeconds && !m_uneven)
        m_time = static_cast<double>(m_frame) * frameSeconds;
    else {
        // Stays set: after one odd step the frame number times the frame length no longer equals
        // the elapsed time, so time is summed from then on.
        m_uneven = true;
        m_time += frameSeconds;
    }

    ForEachSystem([&](System& s) { s.BeforeFrame(); });
    Input::BeginFrame();
    RunStarts();
    // Catches up in whole steps and carries the rest over. With a 0.02 s step and a first frame of
    // 0.05 s, it runs at 0.02 and 0.04 and leaves 0.01 s for the next frame.
    while (m_fixedTime + kFixedDeltaTime <= m_time + kTimeSlack) {
        m_fixedTime = static_cast<double>(++m_fixedSteps) * kFixedDeltaTime;
        ForEachLive([](Component& c) { detail::CallHook(c, "OnFixedUpdate", [&] { c.OnFixedUpdate(kFixedDeltaTime); }); });
        ForEachSystem([&](System& s) { s.FixedStep(kFixedDeltaTime); });
    }
    // Run again so that components queued during the fixed steps get OnStart before this frame's
    // OnUpdate; ForEachLive skips those not started.
    RunStarts();
    const float dt = m_deltaTime;
    ForEachLive([dt](Component& c) { detail::CallHook(c, "OnUpdate", [&] { c.OnUpdate(dt); }); });
    RunInvokes();
    RunRoutines();
    ForEachLive([dt](Component& c) { detail::CallHook(c, "OnLateUpdate", [&] { c.OnLateUpdate(dt); }); });
    ForEachSystem([&](System& s) { s.AfterUpdate(); });
    ForEachSystem([&](System& s) { s.Render(); });
    ForEachSystem([&](System& s) { s.EndOfFrame(); });
    RunDestroys();
    SceneManager::AdvanceLoads();
    // Cleared before the scene switch, so that unloading the old scene can destroy its objects at
    // once, when no frame pass is walking them.
    m_inFrame = false;
    RunPendingSceneSwitch();
}

void Engine::RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) Step();
}

void Engine::RunSeconds(double seconds) {
    // The slack keeps rounding error in m_time from costing an extra frame.
    const double end = m_time + seconds - kTimeSlack;
    while (m_time < end) Step();
}

void Engine::Pause(bool paused) {
    ForEachLive([paused](Component& c) {
        detail::CallHook(c, "OnApplicationPause", [&] { c.OnApplicationPause(paused); });
    });
    ForEachSystem([&](System& s) { s.OnPause(paused); });
    // Hooks that ran between frames had their destroys queued; this carries them out without
    // waiting for the next Step.
    FlushDestroys();
}

void Engine::Quit() {
    if (m_quit) return;
    // Set before the hooks, so a hook that calls Quit again returns at once.
    m_quit = true;
    ForEachLive([](Component& c) { detail::CallHook(c, "OnApplicationQuit", [&] { c.OnApplicationQuit(); }); });
    ForEachSystem([&](System& s) { s.OnQuit(); });
    FlushDestroys();
}

template <class Call>
void Engine::ForEachSystem(Call&& call) {
    // By index: a system may be added while the others run (one made on first use).
    for (size_t i = 0; i < m_systems.size(); ++i) call(*m_systems[i]);
}

template <class Hook>
void Engine::ForEachLive(Hook&& hook) {
    // Components made during the pass wait for the next frame.
    const size_t count = m_live.size();
    for (size_t i = 0; i < count; ++i) {
        // Read by index because a hook may add components and make the vector reallocate.
        Component* c = m_live[i];
        if (c->m_dead || !c->m_started || !c->IsActiveAndEnabled()) continue;
        hook(*c);
    }
}

void Engine::RegisterComponent(Component& component) { m_live.push_back(&component); }

void Engine::QueueStart(Component& component) { m_pendingStart.push_back(&component); }

void Engine::RunStarts() {
    // The size is read on each turn, so a component queued by another's OnStart starts in the same
    // pass.
    for (size_t i = 0; i < m_pendingStart.size(); ++i) {
        Component* c = m_pendingStart[i];
        if (c->m_dead || c->m_started || !c->IsActiveAndEnabled()) continue;
        // Set before the hook: a component queued twice starts once, and a fault in OnStart does
        // not bring a second try.
        c->m_started = true;
        detail::CallHook(*c, "OnStart", [c] { c->OnStart(); });
    }
    // Also drops entries skipped as inactive or disabled; SetEnabled queues an unstarted component
    // again when it is enabled.
    m_pendingStart.clear();
}

// Routines ---------------------------------------------------------------------------------------

void Engine::StartRoutine(Component& owner, Routine routine, std::string name) {
    if (!routine.Valid()) return;
    if (owner.m_dead || !owner.GetGameObject().ActiveInHierarchy()) {
        Log::Warn("{}: routine '{}' not started: '{}' is inactive", owner.TypeName(), name,
                  owner.GetGameObject().Name());
        return;
    }
    auto task = std::make_unique<RoutineTask>();
    task->Owner = &owner;
    task->Name = std::move(name);
    task->Root = routine.Release();
    task->Leaf = task->Root;
    // Refers to the heap object, not the vector slot, so it stays valid if the routine starts
    // others and m_routines grows.
    RoutineTask& started = *task;
    m_routines.push_back(std::move(task));
    Resume(started);
}

// Records on the running task which coroutine to resume and what it waits for. Without a running
// task there is nowhere to store this, hence the error.
void Engine::Suspend(std::coroutine_handle<> leaf, WaitState wait) {
    if (!m_running) {
        Log::Error("a routine waited outside StartRoutine; it will never resume");
        return;
    }
    m_running->Leaf = leaf;
    m_running->Wait = std::move(wait);
    m_running->SuspendFrame = m_frame;
}

void Engine::Resume(RoutineTask& task) {
    // Saved and restored because a routine can start another, which runs inside this call up to
    // its first wait.
    RoutineTask* outer = m_running;
    m_running = &task;
    task.Running = true;
    // Cleared so that a wait still reading None after the resume shows that the routine suspended
    // without going through Suspend.
    task.Wait = {};
    task.Leaf.resume();
    task.Running = false;
    m_running = outer;
    if (task.Root.done()) {
        task.Done = true;
        if (auto fault = task.Root.promise().Fault) {
            try {
                // Rethrown just to read its message; the fault ends this routine and goes no
                // further.
                std::rethrow_exception(fault);
            } catch (const std::exception& e) {
                Log::Error("{} routine '{}' on '{}': {}", task.Owner->TypeName(), task.Name,
                           task.Owner->GetGameObject().Name(), e.what());
            } catch (...) {
                Log::Error("{} routine '{}': unknown fault", task.Owner->TypeName(), task.Name);
            }
        }
    } else if (task.Wait.What == WaitState::Kind::None && !task.Stopped) {
        // Suspended on something that is not ours: it can never be resumed.
        Log::Error("{} routine '{}' waited on a foreign awaitable; ended", task.Owner->TypeName(), task.Name);
        task.Stopped = true;
    }
    // StopRoutines can do no more than mark a running routine, since destroying a coroutine that
    // is executing is undefined. It has suspended by now, so its frame can go.
    if (task.Stopped && !task.Done) {
        task.Root.destroy();
        task.Root = {};
        task.Done = true;
    }
}

void Engine::RunRoutines() {
    // Routines started during the pass lie beyond this count; they have already run up to their
    // first wait.
    const size_t count = m_routines.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineTask& task = *m_routines[i];
        // The frame test keeps a routine from resuming in the frame it suspended in: one that
        // waits a frame during frame 12 goes on in frame 13.
        if (task.Done || task.Stopped || task.Running || task.SuspendFrame >= m_frame) continue;
        bool ready = false;
        switch (task.Wait.What) {
            case WaitState::Kind::GameTime: ready = m_time + kTimeSlack >= task.Wait.At; break;
            case WaitState::Kind::RealTime: ready = Realtime() + kTimeSlack >= task.Wait.At; break;
            case WaitState::Kind::Frame: ready = true; break;
            case WaitState::Kind::Until:
                try {
                    ready = task.Wait.Until && task.Wait.Until();
                } catch (const std::exception& e) {
                    Log::Error("{} routine '{}': condition failed: {}", task.Owner->TypeName(), task.Name, e.what());
                    // Only this routine: others of the owner may share its name.
                    task.Stopped = true;
                    task.Root.destroy();
                    task.Root = {};
                    task.Done = true;
                }
                break;
            case WaitState::Kind::None: break;
        }
        // Re-checked here: a routine earlier in this pass may have deactivated this owner.
        if (ready && !task.Stopped && !task.Done) Resume(task);
    }
    // Tasks are removed after the pass, so the indexes and references used above stay valid.
    std::erase_if(m_routines, [](const auto& t) {
        if (!t->Done || t->Running) return false;
        // A routine that ran to its end still holds its frame here, while a stopped one has
        // already cleared Root.
        if (t->Root) t->Root.destroy();
        return true;
    });
}

// Ends the owner's routines with the given name, or all of them when name is null. One that is
// running is marked, and Resume destroys it once it suspends.
void Engine::StopRoutines(const Component& owner, const std::string* name) {
    for (auto& t : m_routines) {
        if (t->Owner != &owner || t->Done || (name && t->Name != *name)) continue;
        t->Stopped = true;
        if (!t->Running) {
            t->Root.destroy();
            t->Root = {};
            t->Done = true;
        }
    }
}

int Engine::CountRoutines(const Component& owner, const std::string* name) const {
    return static_cast<int>(std::ranges::count_if(m_routines, [&](const auto& t) {
        return t->Owner == &owner && !t->Done && !t->Stopped && (!name || t->Name == *name);
    }));
}

// Delayed calls ----------------------------------------------------------------------------------

void Engine::ScheduleInvoke(Component& owner, const InvokeKey& key, std::function<void()> call, double first,
                            double period) {
    auto entry = std::make_unique<InvokeEntry>();
    entry->Owner = &owner;
    entry->Key = key;
    entry->Call = std::move(call);
    // A negative delay counts as zero, which makes the call due at the next RunInvokes, in this
    // same frame if that has not run yet.
    entry->At = m_time + std::max(0.0, first);
    entry->Period = period;
    m_invokes.push_back(std::move(entry));
}

void Engine::CancelInvokes(const Component& owner, const InvokeKey* key) {
    // Entries are marked, not erased, because the cancel may come from a call that RunInvokes is
    // making; that pass removes them at its end.
    for (auto& e : m_invokes)
        if (e->Owner == &owner && (!key || e->Key == *key)) e->Dead = true;
}

bool Engine::IsInvoking(const Component& owner, const InvokeKey& key) const {
    return std::ranges::any_of(m_invokes, [&](const auto& e) { return !e->Dead && e->Owner == &owner && e->Key == key; });
}

void Engine::RunInvokes() {
    // Calls scheduled during the pass wait for the next frame, even with no delay.
    const size_t count = m_invokes.size();
    for (size_t i = 0; i < count; ++i) {
        InvokeEntry* e = m_invokes[i].get();
        // Makes up for missed repeats: with At 1.0, Period 0.25 and time 1.6, it calls for 1.0,
        // 1.25 and 1.5 and leaves At at 1.75. What exceeds the cap stays due for the next frame.
        for (int n = 0; n < kMaxInvokesPerFrame && !e->Dead && m_time + kTimeSlack >= e->At; ++n) {
            // The entry is updated before the call, so a single call no longer counts as pending
            // inside its own method. A zero period moves At just past the slack, which ends this
            // loop after one call.
            if (e->Period < 0)
                e->Dead = true;
            else
                e->At = e->Period > 0 ? e->At + e->Period : m_time + kTimeSlack * 2;
            auto call = e->Call;  // the call may cancel (and so kill) its own entry
            detail::CallHook(*e->Owner, "Invoke", call);
        }
    }
    std::erase_if(m_invokes, [](const auto& e) { return e->Dead; });
}

// Destruction ------------------------------------------------------------------------------------

void Engine::QueueDestroy(GameObject& object) {
    if (object.IsDestroyed() || object.m_destroyQueued) return;
    if (!DefersDestroys()) return DestroyNow(object);
    object.m_destroyQueued = true;
    m_destroyObjects.push_back(&object);
}

void Engine::QueueDestroy(Component& component) {
    if (component.m_dead) return;
    if (!DefersDestroys()) return DestroyNow(component);
    // The same component may be queued twice; RunDestroys finds the second reference empty.
    m_destroyComponents.push_back(&component);
}

bool Engine::DefersDestroys() const { return m_inFrame || m_running || detail::g_hookDepth > 0; }

void Engine::FlushDestroys() {
    if (!DefersDestroys()) RunDestroys();
}

void Engine::RunDestroys() {
    // Repeats until both lists are empty, because the hooks run by a destroy may queue more.
    while (!m_destroyObjects.empty() || !m_destroyComponents.empty()) {
        auto components = std::move(m_destroyComponents);
        m_destroyComponents.clear();
        // Destroying one entry can take others of this batch with it, so each is looked up through
        // a Ref before use.
        std::vector<Ref<Component>> refs(components.begin(), components.end());
        for (auto& ref : refs)
            if (auto* c = ref.Get()) DestroyNow(*c);
        auto objects = std::move(m_destroyObjects);
        m_destroyObjects.clear();
        std::vector<Ref<GameObject>> objectRefs(objects.begin(), objects.end());
        for (auto& ref : objectRefs)
            if (auto* o = ref.Get()) DestroyNow(*o);
    }
}

// Ends a tree from the leaves up but frees nothing, so hooks can still reach parents and siblings.
// The child list is copied because hooks may change it.
void Engine::DestroyObjectTree(GameObject& object) {
    for (auto* child : std::vector<GameObject*>(object.m_children)) DestroyObjectTree(*child);
    // By index: an OnDestroy may add components to its own object.
    for (size_t i = 0; i < object.m_components.size(); ++i) {
        Component* c = object.m_components[i].get();
        if (c->m_dead) continue;
        if (c->m_awake) detail::CallHook(*c, "OnDestroy", [&] { c->OnDestroy(); });
        StopRoutines(*c, nullptr);
        CancelInvokes(*c, nullptr);
        c->m_dead = true;
        c->EndLife();
    }
    // Children those hooks made under the dying object end with it (inactive, so never woken).
    for (auto* child : std::vector<GameObject*>(object.m_children))
        if (!child->IsDestroyed()) DestroyObjectTree(*child);
    object.EndLife();
}

void Engine::DestroyNow(GameObject& object) {
    if (object.IsDestroyed()) return;
    // Deactivation comes before the OnDestroy hooks, while the tree is still linked together.
    if (object.m_activeInHierarchy) object.PropagateActivation(false);
    DestroyObjectTree(object);
    // Every list of raw pointers must lose the dead entries before the objects are released below.
    std::erase_if(m_live, [](Component* c) { return c->m_dead; });
    std::erase_if(m_pendingStart, [](Component* c) { return c->m_dead; });
    std::erase_if(m_destroyComponents, [](Component* c) { return c->m_dead; });
    std::erase_if(m_destroyObjects, [](GameObject* o) { return o->IsDestroyed(); });
    Scene& scene = object.GetScene();
    if (object.m_parent)
        std::erase(object.m_parent->m_children, &object);
    else
        scene.RemoveRoot(object);
    object.m_parent = nullptr;
    // The scene owns every object of the tree; release them all, children first.
    std::vector<GameObject*> tree;
    auto collect = [&tree](auto& self, GameObject& o) -> void {
        for (auto* child : o.m_children) self(self, *child);
        tree.push_back(&o);
    };
    collect(collect, object);
    // The links are cut after the whole tree is collected and before any release, so no object is
    // left pointing at a freed child.
    for (auto* o : tree) o->m_children.clear();
    for (auto* o : tree) scene.Release(*o).reset();
    // Does nothing when reached from within a frame; the loop in RunDestroys then picks up what
    // the hooks queued.
    FlushDestroys();
}

void Engine::DestroyNow(Component& component) {
    if (component.m_dead) return;
    // OnDisable runs just for a component whose OnEnable ran without a matching OnDisable since.
    if (component.m_enabledCalled) {
        component.m_enabledCalled = false;
        detail::CallHook(component, "OnDisable", [&] { component.OnDisable(); });
    }
    if (component.m_awake) detail::CallHook(component, "OnDestroy", [&] { component.OnDestroy(); });
    StopRoutines(component, nullptr);
    CancelInvokes(component, nullptr);
    component.m_dead = true;
    component.EndLife();
    std::erase(m_live, &component);
    std::erase(m_pendingStart, &component);
    std::erase(m_destroyComponents, &component);
    auto& list = component.GetGameObject().m_components;
    // Erasing the owning pointer frees the component, so this comes after every other use of it.
    std::erase_if(list, [&](const auto& c) { return c.get() == &component; });
    FlushDestroys();
}

// Scenes -----------------------------------------------------------------------------------------

void Engine::Unload(Scene& scene) {
    // The roots are read afresh each time: hooks may destroy other roots or make new ones while
    // the scene closes, and none may outlive it.
    for (int n = 0; !scene.m_roots.empty() && n < kMaxTeardownObjects; ++n) DestroyNow(*scene.m_roots.front());
}

void Engine::ReplaceActiveScene(std::unique_ptr<Scene> scene) {
    // The old scene is still the active one while its closing hooks run, and objects they add to
    // it are destroyed by the same Unload.
    Unload(*m_activeScene);
    m_activeScene = std::move(scene);
}

void Engine::RunPendingSceneSwitch() {
    if (!m_pendingSceneSwitch) return;
    // Moved out and cleared before running, so a switch requested by this one is kept for the next
    // frame instead of being wiped.
    auto sw = std::move(m_pendingSceneSwitch);
    m_pendingSceneSwitch = nullptr;
    sw();
    FlushDestroys();
}

}  // namespace engine
