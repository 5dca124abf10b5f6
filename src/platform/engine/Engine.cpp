/*
 * Runs the game frame by frame and owns the objects, routines and systems involved. Step advances
 * the clocks, runs starts, fixed steps, updates, routines and drawing, and leaves queued destroys
 * and a requested scene switch until near its end. Destroying has two stages: marking stops an
 * object's frame calls at once, then DestroyTree runs the callbacks and EraseDead frees the
 * memory. Scripts may create, destroy or start things from inside these walks, so the loops work
 * by index, on copies or on queues moved aside.
 */
#include "platform/engine/Engine.h"

#include <algorithm>
#include <thread>

#include "platform/engine/Lap.h"
#include "platform/engine/Log.h"

namespace sf {
namespace {
// At the default fixed step of 0.02 s, eight steps cover 0.16 s of game time. A 1 s frame at
// normal scale runs those eight and drops the remaining 0.84 s.
constexpr int kMaxFixedStepsPerFrame = 8;
// Tolerance in seconds for due-time tests, so that rounding in the summed clocks does not push a
// step, wait or delayed destroy back by a whole frame.
constexpr double kClockEpsilon = 1e-5;

// Logs a std::exception from a script hook and goes on, so one failing script does not keep the
// rest from their call. The component must still have its owner when the hook fails, since the
// message names it.
template <class Fn>
void Guarded(Component* c, const char* hook, Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        log::Error(std::string(hook) + " of " + (c->TypeName().empty() ? "component" : c->TypeName()) + " on " +
                   c->gameObject()->Name() + " failed: " + e.what());
    }
}

// Taken while the program starts, before main() and before any other thread exists.
const std::thread::id kMainThread = std::this_thread::get_id();

std::unique_ptr<Engine>& Instance() {
    static std::unique_ptr<Engine> engine;
    return engine;
}
}  // namespace

Engine& Engine::Get() {
    auto& e = Instance();
    if (!e) e.reset(new Engine());
    return *e;
}

bool Engine::IsMainThread() { return std::this_thread::get_id() == kMainThread; }

void Engine::Reset() {
    auto& e = Instance();
    if (!e) return;
    // Tear down inside the live instance (components' OnDestroy may still call Get()),
    // then replace it with a fresh one.
    e->UnloadAll();
    // The fresh engine is in place before the old one is deleted. The old destructor calls
    // UnloadAll again and finds the lists already emptied.
    e.reset(new Engine());
}

Engine::~Engine() { UnloadAll(); }

void Engine::UnloadAll() {
    // Quitting first closes the active scene as leaving it would, so its scripts' OnDisable and
    // OnDestroy (a level paying its reward, say) still find the run-wide objects they call.
    CloseActiveScene();
    for (auto& r : routines_) KillRoutine(*r);
    routines_.clear();
    // Repeats because an OnDestroy may create new objects; DestroyTree handles descendants, so
    // roots are enough.
    while (!objects_.empty()) {
        std::vector<GameObject*> roots;
        for (auto& o : objects_)
            if (!o->transform().Parent()) roots.push_back(o.get());
        if (roots.empty()) break;
        for (GameObject* root : roots) DestroyTree(root);
        EraseDead();
    }
    objects_.clear();
    // Newest first: a system that fetched another in its constructor was added after it, and so
    // goes before the one it relies on.
    for (auto it = ownedSystems_.rbegin(); it != ownedSystems_.rend(); ++it) it->reset();
    ownedSystems_.clear();
    systems_.clear();
    systemIndex_.clear();
}

// --- systems ---

void Engine::AddSystem(std::type_index type, std::unique_ptr<EngineSystem> system) {
    EngineSystem* raw = system.get();
    ownedSystems_.push_back(std::move(system));
    systemIndex_[type] = raw;
    systems_.push_back(raw);
    // Stable, so systems with equal Order() run in the order they were added.
    std::stable_sort(systems_.begin(), systems_.end(),
                     [](const EngineSystem* a, const EngineSystem* b) { return a->Order() < b->Order(); });
}

// --- objects ---

GameObject* Engine::CreateObject(std::string name, Transform* parent) {
    // Appending keeps objects_ in creation order, which the frame walks and the Find functions
    // follow.
    objects_.push_back(std::make_unique<GameObject>(std::move(name)));
    GameObject* o = objects_.back().get();
    if (parent) o->transform().SetParent(parent, false);
    return o;
}

void Engine::Destroy(GameObject* object, float delay) {
    if (!object || object->destroying_) return;
    // Nothing is marked yet, so the object keeps its frame calls until the delay is over. At game
    // time 10 with a delay of 2.5 the entry falls due at 12.5, on the scaled clock.
    if (delay > 0) {
        delayedDestroys_.push_back({Ref<GameObject>(object), clock_.time + delay});
        return;
    }
    // Mark the whole subtree: none of it gets another frame call.
    std::vector<GameObject*> stack{object};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        o->destroying_ = true;
        for (Transform* c : o->transform().Children()) stack.push_back(c->gameObject());
    }
    // The root alone is queued, as DestroyTree gathers the descendants itself.
    destroyQueue_.push_back(object);
}

void Engine::Destroy(Component* component) {
    // The flags keep a component from being queued twice; a second entry would point at freed
    // memory once the first was handled.
    if (!component || component->destroying_ || component->destroyed_) return;
    component->destroying_ = true;
    componentDestroyQueue_.push_back(component);
}

void Engine::DestroyImmediate(GameObject* object) {
    if (!object) return;
    // Callbacks run and memory is freed before this returns, so pointers to the object or its
    // descendants are invalid afterwards.
    DestroyTree(object);
    EraseDead();
}

void Engine::DontDestroyOnLoad(GameObject* object) {
    // The mark goes on the root because UnloadSceneObjects tests parentless objects; on a child it
    // would have no effect.
    if (object) object->transform().Root()->gameObject()->persistent_ = true;
}

void Engine::DestroyTree(GameObject* object) {
    object->transform().DetachFromParent();
    // The whole tree is listed, parents before children, before any callback runs, so callbacks
    // that change the hierarchy do not alter which objects are torn down.
    std::vector<GameObject*> order{object};
    for (size_t i = 0; i < order.size(); ++i)
        for (Transform* c : order[i]->transform().Children()) order.push_back(c->gameObject());
    for (GameObject* o : order) {
        o->destroying_ = true;
        // The size is read again on each pass because OnDestroy may add a component, which can
        // also move the vector's storage.
        for (size_t i = 0; i < o->components_.size(); ++i) o->components_[i]->CallOnDestroy();
        o->dead_ = true;
    }
}

void Engine::EraseDead() {
    // Children first, so no transform points at a deleted parent while it goes.
    std::vector<std::unique_ptr<GameObject>> doomed;
    // The stable form keeps the survivors in creation order.
    auto keep = std::stable_partition(objects_.begin(), objects_.end(), [](const auto& o) { return !o->dead_; });
    std::move(keep, objects_.end(), std::back_inserter(doomed));
    objects_.erase(keep, objects_.end());
    // Links are cut on all doomed objects before the first is deleted, so no destructor follows a
    // pointer to one already gone.
    for (auto& o : doomed) {
        o->transform_.parent_ = nullptr;
        o->transform_.children_.clear();
    }
    doomed.clear();
}

void Engine::FlushDestroys() {
    for (auto& d : delayedDestroys_)
        if (d.object && clock_.time + kClockEpsilon >= d.at) {
            // Called without a delay, this puts the object straight into destroyQueue_, so the
            // loop below handles it in the same flush. The Reset marks the entry as spent for the
            // erase that follows.
            Destroy(d.object.Get());
            d.object.Reset();
        }
    delayedDestroys_.erase(std::remove_if(delayedDestroys_.begin(), delayedDestroys_.end(),
                                          [](const DelayedDestroy& d) { return !d.object; }),
                           delayedDestroys_.end());

    // OnDestroy may destroy more; keep going until the queues are empty.
    while (!componentDestroyQueue_.empty() || !destroyQueue_.empty()) {
        // Moving the queue aside lets OnDestroy add to an empty one while this batch is walked;
        // the outer loop then picks up the additions.
        auto components = std::move(componentDestroyQueue_);
        componentDestroyQueue_.clear();
        for (Component* c : components) {
            GameObject* owner = c->gameObject();
            // A dead owner has already had CallOnDestroy run on its components, and they are freed
            // along with it.
            if (owner->dead_) continue;
            c->CallOnDestroy();
            auto& list = owner->components_;
            list.erase(std::remove_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; }), list.end());
        }
        auto objects = std::move(destroyQueue_);
        destroyQueue_.clear();
        // A child queued before its parent may already have been torn down with the parent's tree;
        // the dead flag prevents a second teardown.
        for (GameObject* o : objects)
            if (!o->dead_) DestroyTree(o);
    }
    EraseDead();
}

void Engine::UnloadSceneObjects() {
    for (auto& o : objects_)
        if (!o->dead_ && !o->transform().Parent() && !o->persistent_) DestroyTree(o.get());
    EraseDead();
}

void Engine::CloseActiveScene() {
    UnloadSceneObjects();
    // Walks a copy, as Step does: a system may fetch another for the first time here, and
    // AddSystem would grow and re-sort the list mid-walk. The newcomer is first called on a later
    // walk.
    for (EngineSystem* s : std::vector<EngineSystem*>(systems_)) s->OnSceneUnloaded(activeScene_);
}

// The oldest match wins. Objects marked for destruction are passed over even though they are still
// in the list.
GameObject* Engine::Find(std::string_view name) const {
    for (const auto& o : objects_)
        if (!o->destroying_ && o->activeInHierarchy_ && o->name_ == name) return o.get();
    return nullptr;
}

GameObject* Engine::FindWithTag(std::string_view tag) const {
    for (const auto& o : objects_)
        if (!o->destroying_ && o->activeInHierarchy_ && o->tag_ == tag) return o.get();
    return nullptr;
}

std::vector<GameObject*> Engine::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (const auto& o : objects_)
        if (!o->destroying_ && o->activeInHierarchy_ && o->tag_ == tag) out.push_back(o.get());
    return out;
}

// --- the frame ---

// Most objects (a soldier's bones, the arena's pieces) have nothing to do in a phase: once every
// component of one has shown the phase empty, that phase's walks pass the object over. A
// component added later lifts the mark (GameObject::AddComponent).
template <class Fn>
void Engine::ForEachLiveComponent(size_t objectCount, Fn&& fn, std::uint8_t phase) {
    // The caller reads objectCount before the walk, so objects created by a callback wait for the
    // next one. The second test covers a list that shrank through DestroyImmediate.
    for (size_t i = 0; i < objectCount && i < objects_.size(); ++i) {
        GameObject* o = objects_[i].get();
        if (o->emptyPhases_ & phase) continue;
        const size_t componentCount = o->components_.size();
        bool allEmpty = phase != 0;
        for (size_t j = 0; j < componentCount && j < o->components_.size(); ++j) {
            // Asked again before each component, since the one before may have destroyed or
            // deactivated the object. A walk cut short has not seen every component, so it must
            // not mark the object empty.
            if (o->destroying_ || !o->activeInHierarchy_ || o->building_) {
                allEmpty = false;
                break;
            }
            Component* c = o->components_[j].get();
            if (c->enabled_ && !c->destroying_ && !c->destroyed_ && c->enableCalled_) fn(c);
            // Read after the call, because the base-class hook sets its bit as it runs. A disabled
            // script whose bit is unset keeps the object in the walk, so it is still reached once
            // enabled.
            allEmpty = allEmpty && (c->emptyPhases_ & phase);
        }
        // A component added during this walk has not been asked yet; marking the object now would
        // hide it from the phase.
        if (allEmpty && o->components_.size() == componentCount) o->emptyPhases_ |= phase;
    }
}

// Only a script that ran OnEnable can be due a Start, so the pass runs only after one did.
void Engine::RunStartPass() {
    if (!startDue_) return;
    // Cleared before the pass, so a script enabled by another's Start raises it again for the next
    // frame.
    startDue_ = false;
    ForEachLiveComponent(objects_.size(), [](Component* c) {
        if (c->started_) return;
        // Set before the call, so a Start that throws is not repeated and the script still gets
        // its updates.
        c->started_ = true;
        Guarded(c, "Start", [&] { c->Start(); });
    });
}

void Engine::Step(float deltaTime) {
    ++frame_;
    clock_.unscaledDeltaTime = deltaTime;
    // At a timeScale of 0 game time stands still and the fixed accumulator does not grow, while
    // Update still runs with a deltaTime of 0.
    clock_.deltaTime = deltaTime * clock_.timeScale;
    clock_.time += clock_.deltaTime;
    clock_.unscaledTime += deltaTime;

    SteadyTime lap = SteadyNow();
    for (EngineSystem* s : std::vector<EngineSystem*>(systems_)) s->BeginFrame();

    // Start comes before a script's first FixedUpdate and Update; objects created from here on
    // start next frame.
    RunStartPass();
    phases_.start = Lap(lap);

    clock_.fixedAccumulator += clock_.deltaTime;
    const float frameDelta = clock_.deltaTime;
    int steps = 0;
    // With an empty accumulator and a 0.02 s fixed step, a 0.05 s frame runs two steps and carries
    // about 0.01 s into the next frame.
    while (clock_.fixedAccumulator + kClockEpsilon >= clock_.fixedDeltaTime && steps < kMaxFixedStepsPerFrame) {
        // Scripts read the fixed step as deltaTime inside FixedUpdate; the frame's own value is
        // put back after the loop.
        clock_.deltaTime = clock_.fixedDeltaTime;
        ForEachLiveComponent(objects_.size(), [](Component* c) {
            // The component's own bit matters too: one script with a real FixedUpdate keeps its
            // whole object in the walk, empty neighbours included.
            if (c->started_ && !(c->emptyPhases_ & Component::kNoFixedUpdate))
                Guarded(c, "FixedUpdate", [&] { c->FixedUpdate(); });
        }, Component::kNoFixedUpdate);
        for (EngineSystem* s : std::vector<EngineSystem*>(systems_)) s->FixedStep(clock_.fixedDeltaTime);
        clock_.fixedAccumulator -= clock_.fixedDeltaTime;
        ++steps;
    }
    if (steps == kMaxFixedStepsPerFrame) clock_.fixedAccumulator = 0;  // drop a backlog after a stall
    clock_.deltaTime = frameDelta;
    phases_.fixed = Lap(lap);

    ForEachLiveComponent(objects_.size(), [](Component* c) {
        if (c->started_ && !(c->emptyPhases_ & Component::kNoUpdate)) Guarded(c, "Update", [&] { c->Update(); });
    }, Component::kNoUpdate);
    RunRoutines(false);
    for (EngineSystem* s : std::vector<EngineSystem*>(systems_)) s->AfterUpdate();
    phases_.update = Lap(lap);

    ForEachLiveComponent(objects_.size(), [](Component* c) {
        if (c->started_ && !(c->emptyPhases_ & Component::kNoLateUpdate))
            Guarded(c, "LateUpdate", [&] { c->LateUpdate(); });
    }, Component::kNoLateUpdate);
    for (EngineSystem* s : std::vector<EngineSystem*>(systems_)) s->LateUpdate();
    phases_.late = Lap(lap);

    for (EngineSystem* s : std::vector<EngineSystem*>(systems_)) s->Render();
    phases_.render = Lap(lap);

    inEndOfFramePhase_ = true;
    RunRoutines(true);
    inEndOfFramePhase_ = false;

    // The destroy queues hold raw pointers, so they are emptied before a scene switch can free the
    // objects behind them.
    FlushDestroys();

    if (hasPendingScene_) {
        // The flag is cleared and the name copied before the call, so a switch requested while
        // this one loads is kept for the next frame.
        hasPendingScene_ = false;
        const std::string scene = pendingScene_;
        if (sceneSwitcher_) sceneSwitcher_(scene);
    }
    for (EngineSystem* s : std::vector<EngineSystem*>(systems_)) s->EndFrame();
    phases_.end = Lap(lap);
}

void Engine::SendApplicationFocus(bool focused) {
    // No phase is given, so objects marked empty for frame calls still hear this, as do enabled
    // scripts that have not started.
    ForEachLiveComponent(objects_.size(), [focused](Component* c) {
        Guarded(c, "OnApplicationFocus", [&] { c->OnApplicationFocus(focused); });
    });
}

void Engine::SendApplicationPause(bool paused) {
    ForEachLiveComponent(objects_.size(), [paused](Component* c) {
        Guarded(c, "OnApplicationPause", [&] { c->OnApplicationPause(paused); });
    });
}

// --- routines ---

RoutineHandle Engine::StartRoutine(Component* owner, Routine routine) {
    // Handles count up from 1, so 0 means that no routine was started.
    if (!routine.Valid()) return 0;
    if (!owner || !owner->IsActiveAndEnabled()) {
        log::Warning("Coroutine could not be started: its component is not active");
        return 0;
    }
    auto entry = std::make_unique<RoutineEntry>();
    entry->id = nextRoutine_++;
    entry->owner = Ref<Component>(owner);
    // The plain address lets StopRoutinesOf match entries by comparison, without going through the
    // Ref.
    entry->ownerKey = owner;
    entry->stack.push_back(routine.Release());
    // Stays valid if the routine starts others while it runs: the vector may reallocate, but it
    // holds pointers and the entries do not move.
    RoutineEntry* raw = entry.get();
    routines_.push_back(std::move(entry));
    // A routine runs at once up to its first wait.
    if (!Advance(*raw)) KillRoutine(*raw);
    return raw->id;
}

void Engine::StopRoutine(RoutineHandle handle) {
    for (auto& r : routines_)
        if (r->id == handle) KillRoutine(*r);
}

void Engine::StopRoutinesOf(const Component* owner) {
    for (auto& r : routines_)
        if (r->ownerKey == owner) KillRoutine(*r);
}

// A coroutine frame cannot be destroyed while it executes. A routine that stops itself is
// therefore just marked; Advance then returns false and its caller comes back here to free the
// frames. The entry stays listed until RunRoutines sweeps it.
void Engine::KillRoutine(RoutineEntry& entry) {
    entry.dead = true;
    if (entry.running) return;  // destroyed once its current step returns
    // Innermost first, so a nested routine's frame goes before that of the parent waiting on it.
    for (auto it = entry.stack.rbegin(); it != entry.stack.rend(); ++it) it->destroy();
    entry.stack.clear();
}

bool Engine::WaitSatisfied(const RoutineWait& wait, bool endOfFrame) const {
    using K = RoutineWait::Kind;
    // With until at 0 this wait can end in the frame it was stamped; any other value holds it to
    // the end of a later frame.
    if (wait.kind == K::EndOfFrame) return endOfFrame && (frame_ > wait.frame || wait.until == 0.0);
    // A wait stamped in frame 10 is not considered before frame 11, even if its time has already
    // come.
    if (endOfFrame || frame_ <= wait.frame) return false;
    switch (wait.kind) {
        case K::NextFrame: return true;
        case K::Seconds: return clock_.time + kClockEpsilon >= wait.until;
        case K::RealSeconds: return clock_.unscaledTime + kClockEpsilon >= wait.until;
        case K::Until: return !wait.condition || wait.condition();
        default: return false;
    }
}

// Resumes the innermost routine until one has to wait. If A waits on B, the stack grows from [A]
// to [A, B] and B runs at once; when B finishes it is popped and A resumes in the same call.
bool Engine::Advance(RoutineEntry& entry) {
    while (!entry.dead && !entry.stack.empty()) {
        auto top = entry.stack.back();
        entry.running = true;
        top.resume();
        entry.running = false;
        if (entry.dead) return false;
        // An error ends the whole stack; it is logged here and not passed on to a parent routine.
        if (auto error = top.promise().error) {
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                log::Error(std::string("Coroutine failed: ") + e.what());
            } catch (...) {
                log::Error("Coroutine failed");
            }
            return false;
        }
        if (top.done()) {
            top.destroy();
            entry.stack.pop_back();
            continue;  // the parent goes on at once
        }
        RoutineWait& wait = top.promise().wait;
        if (wait.kind == RoutineWait::Kind::Child) {
            auto child = std::coroutine_handle<Routine::promise_type>::from_address(wait.child.address());
            // The child's handle has been taken and its frame now belongs to the stack, so the
            // parent's wait must no longer name it.
            wait = RoutineWait{};
            entry.stack.push_back(child);
            continue;  // a nested routine starts at once
        }
        return true;
    }
    return false;
}

void Engine::RunRoutines(bool endOfFrame) {
    // Routines started during this walk have already run up to their first wait, so they are left
    // for a later one.
    const size_t count = routines_.size();
    for (size_t i = 0; i < count && i < routines_.size(); ++i) {
        RoutineEntry& r = *routines_[i];
        if (r.dead || r.stack.empty()) continue;
        Component* owner = r.owner.Get();
        if (!owner || !owner->IsActiveAndEnabled()) {
            // An owner that is merely inactive leaves its routine in place, not advanced; one that
            // is gone or destroyed ends it.
            if (!owner || owner->destroyed_) KillRoutine(r);
            continue;
        }
        if (!WaitSatisfied(r.stack.back().promise().wait, endOfFrame)) continue;
        if (!Advance(r)) KillRoutine(r);
    }
    // Dead entries are removed here, after the walk, so that stopping a routine never shifts the
    // list under a loop. A running entry stays because Advance is still using it.
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(),
                                   [](const auto& r) { return r->dead && !r->running; }),
                    routines_.end());
}

}  // namespace sf
