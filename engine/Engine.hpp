#pragma once
// Engine: the frame loop. There is no loop of the game's own: everything runs in component hooks,
// delayed calls and routines stepped here. One engine exists at a time (the game's, or a test's).
#include "engine/Routine.hpp"
#include "engine/System.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace engine {

class Component;
class GameObject;
class Scene;
struct InvokeKey;

struct EngineOptions {
    bool Headless = true;
    double FrameSeconds = 1.0 / 60.0;  // the fixed frame of headless runs
};

class Engine {
public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    [[nodiscard]] static Engine& Current();
    [[nodiscard]] static bool Exists();

    // One frame: fixed steps, starts, updates, delayed calls, routines, late updates, systems,
    // deferred destruction, then a pending scene load.
    void Step();
    void Step(double frameSeconds);
    void RunFrames(int frames);
    void RunSeconds(double seconds);

    System& AddSystem(std::unique_ptr<System> system);
    template <class T>
    [[nodiscard]] T* GetSystem() const {
        for (const auto& s : m_systems)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }

    void Pause(bool paused);  // application pause and resume hooks
    void Quit();              // application quit hooks (once)

    [[nodiscard]] bool Headless() const { return m_options.Headless; }
    [[nodiscard]] bool InFrame() const { return m_inFrame; }
    [[nodiscard]] double Now() const { return m_time; }
    [[nodiscard]] float DeltaTime() const { return m_deltaTime; }
    [[nodiscard]] double Realtime() const;
    [[nodiscard]] uint64_t FrameCount() const { return m_frame; }
    static constexpr float kFixedDeltaTime = 0.02f;

    [[nodiscard]] Scene& ActiveScene() { return *m_activeScene; }
    [[nodiscard]] Scene& PersistentScene() { return *m_persistentScene; }

    // Engine internals used by GameObject, Component, routines and the scene manager.
    void RegisterComponent(Component& component);
    void QueueStart(Component& component);
    void QueueDestroy(GameObject& object);
    void QueueDestroy(Component& component);
    void DestroyNow(GameObject& object);
    void DestroyNow(Component& component);
    void StartRoutine(Component& owner, Routine routine, std::string name);
    void StopRoutines(const Component& owner, const std::string* name);
    [[nodiscard]] int CountRoutines(const Component& owner, const std::string* name) const;
    void Suspend(std::coroutine_handle<> leaf, WaitState wait);
    void ScheduleInvoke(Component& owner, const InvokeKey& key, std::function<void()> call, double first,
                        double period);
    void CancelInvokes(const Component& owner, const InvokeKey* key);
    [[nodiscard]] bool IsInvoking(const Component& owner, const InvokeKey& key) const;
    void ReplaceActiveScene(std::unique_ptr<Scene> scene);
    void SetPendingSceneSwitch(std::function<void()> sw) { m_pendingSceneSwitch = std::move(sw); }
    void RunPendingSceneSwitch();
    // Runs destruction that hooks asked for outside a frame, once no hook or routine is running.
    void FlushDestroys();
    // Inside a frame, a hook or a routine: destruction and scene loads wait for the engine.
    [[nodiscard]] bool DefersDestroys() const;

private:
    struct RoutineTask;
    struct InvokeEntry;
    void RunStarts();
    template <class Hook>
    void ForEachLive(Hook&& hook);
    template <class Call>
    void ForEachSystem(Call&& call);
    void RunInvokes();
    void RunRoutines();
    void Resume(RoutineTask& task);
    void RunDestroys();
    void DestroyObjectTree(GameObject& object);
    void Unload(Scene& scene);

    EngineOptions m_options;
    bool m_inFrame = false;
    bool m_quit = false;
    bool m_uneven = false;  // a frame of another length was stepped
    double m_time = 0;
    double m_fixedTime = 0;
    float m_deltaTime = 0;
    uint64_t m_frame = 0;
    uint64_t m_fixedSteps = 0;
    double m_startWall = 0;

    std::unique_ptr<Scene> m_activeScene;
    std::unique_ptr<Scene> m_persistentScene;
    std::vector<std::unique_ptr<System>> m_systems;

    std::vector<Component*> m_live;  // every live component, in creation order
    bool m_liveDirty = false;
    std::vector<Component*> m_pendingStart;
    std::vector<GameObject*> m_destroyObjects;
    std::vector<Component*> m_destroyComponents;
    std::vector<std::unique_ptr<RoutineTask>> m_routines;
    RoutineTask* m_running = nullptr;
    std::vector<std::unique_ptr<InvokeEntry>> m_invokes;
    std::function<void()> m_pendingSceneSwitch;
};

}  // namespace engine
