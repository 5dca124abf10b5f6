/*
 * Runs a component's lifecycle and contact hooks, each behind a guard that logs exceptions. Flags
 * record which hooks have run, so Awake and OnDestroy happen at most once and OnEnable and
 * OnDisable alternate. Coroutine calls pass through to the engine, and disabling or destroying the
 * component stops its routines.
 */
#include "platform/engine/Component.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace sf {
namespace {
// Scripts never throw across a frame: a failing hook is logged and the step abandoned.
template <class Fn>
void Guarded(const Component* c, const char* hook, Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        log::Error(std::string(hook) + " of " + (c->TypeName().empty() ? "component" : c->TypeName()) + " on " +
                   (c->gameObject() ? c->gameObject()->Name() : "?") + " failed: " + e.what());
    }
}
}  // namespace

Transform* Component::transform() const { return owner_ ? &owner_->transform() : nullptr; }

bool Component::IsActiveAndEnabled() const {
    return enabled_ && !destroying_ && !destroyed_ && owner_ && owner_->ActiveInHierarchy() && !owner_->IsDestroying();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // The new setting is already stored; while the owner is being built, or either is on its way
    // out, no hook runs here.
    if (!owner_ || owner_->building_ || owner_->destroying_ || destroying_ || destroyed_) return;
    if (!owner_->ActiveInHierarchy()) return;
    if (enabled) {
        // Awake comes before the first OnEnable; on later enables this call returns at once.
        CallAwake();
        CallOnEnable();
    } else {
        CallOnDisable();
    }
}

void Component::CallAwake() {
    if (awakened_ || destroyed_) return;
    // Marked before the hook runs, so a hook that toggles the component cannot enter Awake again.
    awakened_ = true;
    Guarded(this, "Awake", [&] { Awake(); });
}

void Component::CallOnEnable() {
    if (enableCalled_ || destroyed_) return;
    enableCalled_ = true;
    Engine::Get().NoteStartDue();
    Guarded(this, "OnEnable", [&] { OnEnable(); });
}

void Component::CallOnDisable() {
    if (!enableCalled_) return;
    enableCalled_ = false;
    Engine::Get().StopRoutinesOf(this);
    Guarded(this, "OnDisable", [&] { OnDisable(); });
}

void Component::CallOnDestroy() {
    if (destroyed_) return;
    // OnDisable comes before OnDestroy, and only if OnEnable was called.
    CallOnDisable();
    destroyed_ = true;
    // Stops what OnDisable may have started, and routines of a component that was never enabled.
    Engine::Get().StopRoutinesOf(this);
    // A component that never woke gets no OnDestroy.
    if (awakened_) Guarded(this, "OnDestroy", [&] { OnDestroy(); });
}

RoutineHandle Component::StartCoroutine(Routine routine) { return Engine::Get().StartRoutine(this, std::move(routine)); }
void Component::StopCoroutine(RoutineHandle handle) { Engine::Get().StopRoutine(handle); }
void Component::StopAllCoroutines() { Engine::Get().StopRoutinesOf(this); }

void Component::NotifyTriggerEnter(Collider& other) {
    if (IsActiveAndEnabled()) Guarded(this, "OnTriggerEnter", [&] { OnTriggerEnter(other); });
}
void Component::NotifyTriggerExit(Collider& other) {
    if (IsActiveAndEnabled()) Guarded(this, "OnTriggerExit", [&] { OnTriggerExit(other); });
}
void Component::NotifyCollisionEnter(const Collision& collision) {
    if (IsActiveAndEnabled()) Guarded(this, "OnCollisionEnter", [&] { OnCollisionEnter(collision); });
}

}  // namespace sf
