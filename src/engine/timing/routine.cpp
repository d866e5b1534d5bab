/*
 * Runs coroutines as scheduler jobs. A job keeps a stack of suspended frames and resumes the
 * innermost; awaiting a routine pushes its frame, and awaiting a `Wait` parks the whole stack
 * until that wait is over. Exceptions are stored in the promise and rethrown in whoever awaited
 * the routine.
 */
#include "engine/timing/routine.h"

#include <optional>
#include <vector>

#include "engine/timing/tween.h"

namespace engine {

/// Drives a routine and the routines that it is waiting on.
class RoutineJob : public Job {
public:
    explicit RoutineJob(Routine routine) : outermost(std::move(routine)) { Enter(outermost.frame); }

    void Enter(Routine::Frame frame) {
        frame.promise().job = this;
        calls.push_back(frame);
    }

    void Hold(Wait next) {
        // `Job::Run` picks the delta by the job's clock, so the job takes on the clock of each
        // wait.
        clock = next.clock;
        wait = std::move(next);
        StartCounting();
    }

private:
    void Advance(const WorldClock& time, double seconds) override {
        if (wait) {
            wait->seconds -= seconds;
            if (StartedThisFrame(time) || wait->seconds > kTolerance) return;
            if (wait->condition && !wait->condition()) return;
            wait.reset();
        }
        while (!wait && !IsOver()) ResumeInnermost();
    }

    void ResumeInnermost() {
        // A copy, because resuming may push onto `calls` and move its elements.
        const Routine::Frame frame = calls.back();
        frame.resume();
        if (!frame.done()) return;
        calls.pop_back();
        if (!calls.empty()) return;
        // Ending comes first, since the next line may throw and the loop in `Advance` must not
        // come back to an empty stack.
        End();
        outermost.await_resume();
    }

    Routine outermost;
    std::vector<Routine::Frame> calls;
    std::optional<Wait> wait;
};

Routine::~Routine() {
    if (frame) frame.destroy();
}

void Routine::await_suspend(Frame caller) {
    caller.promise().job->Enter(frame);
}

void Routine::await_resume() const {
    if (frame.promise().failure) std::rethrow_exception(frame.promise().failure);
}

Wait Wait::Seconds(float seconds, Clock clock) {
    Wait wait;
    wait.seconds = seconds;
    wait.clock = clock;
    return wait;
}

Wait Wait::Until(std::function<bool()> condition) {
    Wait wait;
    wait.condition = std::move(condition);
    return wait;
}

Wait Wait::For(const Tween& tween) {
    return Until([tween] { return tween.IsFinished(); });
}

void Wait::await_suspend(Routine::Frame caller) {
    caller.promise().job->Hold(*this);
}

Timer StartRoutine(Owner owner, Routine routine) {
    const auto job = std::make_shared<RoutineJob>(std::move(routine));
    job->owner = owner;
    const Timer timer = Timer::Start(job);
    // `Timer::Start` has marked this frame as the first, so this run is given zero seconds.
    job->Run(owner.GetWorld().clock);
    return timer;
}

}  // namespace engine
