/*
 * Records what a suspended coroutine is waiting for. Each awaiter overwrites the single wait
 * record in the coroutine's promise, stamped with the current frame count; nothing here resumes a
 * coroutine. A Routine is the sole owner of its coroutine frame and destroys it.
 */
#include "platform/engine/Routine.h"

#include "platform/engine/Engine.h"

namespace sf {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        // The source must let go of the handle, or both destructors would destroy the same frame.
        other.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

void Routine::ChildAwaiter::await_suspend(Handle parent) noexcept {
    parent.promise().wait = RoutineWait{RoutineWait::Kind::Child, 0, Engine::Get().FrameCount(), {}, child};
}

void Seconds::await_suspend(Routine::Handle h) const noexcept {
    Engine& e = Engine::Get();
    // The deadline is absolute: 1.5 seconds awaited at time 12 stores 13.5.
    h.promise().wait = RoutineWait{RoutineWait::Kind::Seconds, e.GetClock().time + seconds, e.FrameCount(), {}, {}};
}

void RealSeconds::await_suspend(Routine::Handle h) const noexcept {
    Engine& e = Engine::Get();
    h.promise().wait =
        RoutineWait{RoutineWait::Kind::RealSeconds, e.GetClock().unscaledTime + seconds, e.FrameCount(), {}, {}};
}

void NextFrame::await_suspend(Routine::Handle h) const noexcept {
    h.promise().wait = RoutineWait{RoutineWait::Kind::NextFrame, 0, Engine::Get().FrameCount(), {}, {}};
}

void EndOfFrame::await_suspend(Routine::Handle h) const noexcept {
    Engine& e = Engine::Get();
    // Suspended during the end-of-frame phase itself: wait for the next frame's end.
    h.promise().wait = RoutineWait{RoutineWait::Kind::EndOfFrame, e.inEndOfFramePhase_ ? 1.0 : 0.0, e.FrameCount(), {}, {}};
}

void WaitUntil::await_suspend(Routine::Handle h) noexcept {
    // The condition is moved into the promise, so this awaiter serves one wait.
    h.promise().wait = RoutineWait{RoutineWait::Kind::Until, 0, Engine::Get().FrameCount(), std::move(condition), {}};
}

}  // namespace sf
