#pragma once
// The engine: owns every object, runs the frame loop and the timed routines, and hosts the
// systems. One instance per process (tests reset it between cases).
//
// Frame order: input -> fixed physics steps (contacts, triggers) -> Start -> Update ->
// routines -> LateUpdate -> draw -> end-of-frame routines -> deferred destroys -> scene switch.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/EngineSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"

namespace sf {

class Engine {
public:
    static Engine& Get();
    // Destroys every object, routine and system and restores the clocks; for tests and exit.
    static void Reset();
    // True on the thread that runs the game: the process's first thread, which runs main() and
    // steps the engine. Other threads (web, ad bridge) hand their work to it.
    static bool IsMainThread();

    // --- the frame loop ---
    void Step(float deltaTime);
    std::uint64_t FrameCount() const { return frame_; }
    // How long the last step's phases took, in milliseconds: a long frame is told apart by them.
    struct StepPhases {
        double start = 0, fixed = 0, update = 0, late = 0, render = 0, end = 0;
    };
    const StepPhases& LastStepPhases() const { return phases_; }
    bool QuitRequested() const { return quit_; }
    void Quit() { quit_ = true; }
    void SendApplicationFocus(bool focused);
    void SendApplicationPause(bool paused);

    // --- objects ---
    GameObject* CreateObject(std::string name, Transform* parent = nullptr);
    // Deferred to the end of the frame (or `delay` seconds of game time later).
    void Destroy(GameObject* object, float delay = 0.0f);
    void Destroy(Component* component);
    void DestroyImmediate(GameObject* object);
    void DontDestroyOnLoad(GameObject* object);

    GameObject* Find(std::string_view name) const;  // active objects only
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
    template <class T>
    T* FindObjectOfType() const {
        for (const auto& o : objects_)
            if (!o->destroying_ && o->activeInHierarchy_)
                if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType() const {
        std::vector<T*> out;
        for (const auto& o : objects_)
            if (!o->destroying_ && o->activeInHierarchy_)
                o->AppendComponents<T>(out);
        return out;
    }
    const std::vector<std::unique_ptr<GameObject>>& Objects() const { return objects_; }
    size_t ObjectCount() const { return objects_.size(); }

    // --- systems ---
    template <class T>
    T& GetSystem() {
        auto it = systemIndex_.find(typeid(T));
        if (it != systemIndex_.end()) return static_cast<T&>(*it->second);
        auto sys = std::make_unique<T>();
        T& ref = *sys;
        AddSystem(typeid(T), std::move(sys));
        return ref;
    }
    template <class T>
    T* FindSystem() const {
        auto it = systemIndex_.find(typeid(T));
        return it == systemIndex_.end() ? nullptr : static_cast<T*>(it->second);
    }

    // --- time ---
    struct Clock {
        float deltaTime = 0, unscaledDeltaTime = 0;
        double time = 0, unscaledTime = 0;
        float timeScale = 1;
        float fixedDeltaTime = 0.02f;
        double fixedAccumulator = 0;
    };
    Clock& GetClock() { return clock_; }

    // --- routines ---
    RoutineHandle StartRoutine(Component* owner, Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopRoutinesOf(const Component* owner);
    size_t RoutineCount() const { return routines_.size(); }

    // --- scenes (see SceneManager) ---
    void RequestSceneSwitch(std::string name) { pendingScene_ = std::move(name); hasPendingScene_ = true; }
    const std::string& ActiveSceneName() const { return activeScene_; }
    // Runs after each frame's deferred destroys; the scene manager uses it for loading.
    void SetSceneSwitcher(std::function<void(const std::string&)> switcher) { sceneSwitcher_ = std::move(switcher); }
    void SetActiveSceneName(std::string name) { activeScene_ = std::move(name); }
    void UnloadSceneObjects();
    // Destroys the active scene's objects and tells the systems, as a scene switch does.
    void CloseActiveScene();
    const std::vector<EngineSystem*>& Systems() const { return systems_; }
    // A script ran OnEnable: the next frame's start pass looks for scripts due their Start.
    void NoteStartDue() { startDue_ = true; }

    ~Engine();

private:
    Engine() = default;
    struct RoutineEntry {
        RoutineHandle id;
        Ref<Component> owner;
        const Component* ownerKey;
        std::vector<std::coroutine_handle<Routine::promise_type>> stack;
        bool dead = false;
        bool running = false;
    };
    struct DelayedDestroy {
        Ref<GameObject> object;
        double at;
    };

    void AddSystem(std::type_index type, std::unique_ptr<EngineSystem> system);
    void RunStartPass();
    // Calls `fn` for each enabled component of each live object, in order. With a `phase` (one of
    // Component's empty-phase bits) objects marked empty for it are passed over.
    template <class Fn>
    void ForEachLiveComponent(size_t objectCount, Fn&& fn, std::uint8_t phase = 0);
    void RunRoutines(bool endOfFrame);
    // Advances one routine as far as it goes now; false when it has ended.
    bool Advance(RoutineEntry& entry);
    bool WaitSatisfied(const RoutineWait& wait, bool endOfFrame) const;
    void FlushDestroys();
    void EraseDead();
    void UnloadAll();
    void DestroyTree(GameObject* object);
    void KillRoutine(RoutineEntry& entry);

    std::vector<std::unique_ptr<GameObject>> objects_;
    bool startDue_ = true;
    std::vector<GameObject*> destroyQueue_;
    std::vector<Component*> componentDestroyQueue_;
    std::vector<DelayedDestroy> delayedDestroys_;
    std::vector<std::unique_ptr<RoutineEntry>> routines_;
    RoutineHandle nextRoutine_ = 1;
    std::vector<std::unique_ptr<EngineSystem>> ownedSystems_;
    std::vector<EngineSystem*> systems_;
    std::unordered_map<std::type_index, EngineSystem*> systemIndex_;
    Clock clock_;
    std::uint64_t frame_ = 0;
    StepPhases phases_;
    bool quit_ = false;
    bool inEndOfFramePhase_ = false;
    std::string activeScene_;
    std::string pendingScene_;
    bool hasPendingScene_ = false;
    std::function<void(const std::string&)> sceneSwitcher_;

    friend class Component;
    friend class GameObject;
    friend struct Seconds;
    friend struct RealSeconds;
    friend struct NextFrame;
    friend struct EndOfFrame;
    friend struct WaitUntil;
};

// Shortcuts scripts use.
inline GameObject* CreateObject(std::string name, Transform* parent = nullptr) {
    return Engine::Get().CreateObject(std::move(name), parent);
}
inline void Destroy(GameObject* object, float delay = 0.0f) { Engine::Get().Destroy(object, delay); }
inline void Destroy(Component* component) { Engine::Get().Destroy(component); }
inline GameObject* Find(std::string_view name) { return Engine::Get().Find(name); }

}  // namespace sf
