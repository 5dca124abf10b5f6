#pragma once
// Timed routines as C++20 coroutines:
//
//   Routine GameController::OnFinishStep(bool success) {
//       co_await Seconds(2.0f);   // game time: a time scale of 0 holds it
//       ...
//   }
//   StartCoroutine(OnFinishStep(true));
//
// A routine runs at once until its first wait, then resumes in the engine's routine phase
// (after Update) or, for EndOfFrame(), after drawing. Awaiting another Routine runs it to its
// end first. Routines die with the component that runs them.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>

namespace sf {

using RoutineHandle = std::uint64_t;

struct RoutineWait {
    enum class Kind { NextFrame, Seconds, RealSeconds, EndOfFrame, Until, Child };
    Kind kind = Kind::NextFrame;
    double until = 0;                  // Seconds / RealSeconds: the clock value to reach
    std::uint64_t frame = 0;           // the frame in which the routine suspended
    std::function<bool()> condition;   // Until
    std::coroutine_handle<> child;     // Child: the nested routine to run first
};

class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool Valid() const { return static_cast<bool>(handle_); }
    Handle Release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }

    // co_await on a Routine runs it as a nested routine.
    struct ChildAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child; }
        void await_suspend(Handle parent) noexcept;
        void await_resume() const noexcept {}
    };
    ChildAwaiter operator co_await() && { return ChildAwaiter{Release()}; }

private:
    Handle handle_;
};

// Awaitables.
struct Seconds {
    explicit Seconds(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

struct RealSeconds {
    explicit RealSeconds(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

struct WaitUntil {
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
    std::function<bool()> condition;
    bool await_ready() const { return condition && condition(); }
    void await_suspend(Routine::Handle h) noexcept;
    void await_resume() const noexcept {}
};

}  // namespace sf
