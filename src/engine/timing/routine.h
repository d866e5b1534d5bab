#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "engine/timing/scheduler.h"

namespace engine {

class RoutineJob;
class Tween;

/// A function spread over frames. It waits with `co_await`, on a `Wait` or on another routine, and does nothing until
/// it is started or awaited. Pass it arguments by value: it outlives the call.
///
///     Routine Door::Open(float pause) {
///         co_await Wait::Seconds(pause);
///         co_await Swing();
///     }
///     StartRoutine(this, Open(1));
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineJob* job = nullptr;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
    ~Routine();

    bool await_ready() const { return false; }
    void await_suspend(Frame caller);
    void await_resume() const;

private:
    friend class RoutineJob;

    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

/// What a routine waits for. Every wait lasts at least until the next frame.
class Wait {
public:
    static Wait NextFrame() { return Seconds(0); }
    static Wait Seconds(float seconds, Clock clock = Clock::Scaled);
    static Wait Until(std::function<bool()> condition);
    /// Until the tween has completed or been killed.
    static Wait For(const Tween& tween);

    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame caller);
    void await_resume() const {}

private:
    friend class RoutineJob;

    Wait() = default;

    double seconds = 0;
    Clock clock = Clock::Scaled;
    std::function<bool()> condition;
};

/// Runs `routine` at once, as far as its first wait. One that is cancelled stops at its next wait.
Timer StartRoutine(Owner owner, Routine routine);

}  // namespace engine
