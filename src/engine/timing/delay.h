#pragma once

// Delayed actions, repeating timers and chains. None of them runs anything before the call that starts it returns.

#include <functional>
#include <vector>

#include "engine/timing/scheduler.h"

namespace engine {

inline constexpr int kForever = -1;

/// Runs `action` once, `seconds` from now.
Timer Delay(Owner owner, float seconds, Action action, Clock clock = Clock::Scaled);

/// Runs `action` every `seconds`, for the first time `seconds` from now.
Timer Every(Owner owner, float seconds, Action action, int times = kForever, Clock clock = Clock::Scaled);

/// Steps that run one after another. Time left over from one wait goes to the next, so repeats do not drift.
///
///     Chain().Until(ready).Wait(2).Repeat(3, Chain().Do(fire).Wait(0.1f)).Do(finish).Start(this);
class Chain {
public:
    Chain& Do(Action action);
    Chain& Wait(float seconds);
    /// Asks once a frame.
    Chain& Until(std::function<bool()> condition);
    /// `times` may be `kForever`; a round that takes no time then runs once a frame.
    Chain& Repeat(int times, Chain round);
    /// Runs the branches side by side and goes on when the last has finished.
    Chain& Parallel(std::vector<Chain> branches);

    /// Runs a copy of the steps, beginning when timed work next has its turn.
    Timer Start(Owner owner, Clock clock = Clock::Scaled) const;

private:
    class Runner;

    struct Step {
        enum class Kind { Do, Wait, Until, Repeat, Parallel };

        Kind kind;
        Action action{};
        std::function<bool()> condition{};
        double amount = 0;  ///< Seconds to wait, or rounds to repeat.
        std::vector<Chain> branches{};
    };

    /// These use up `seconds` and return true when finished, leaving in it what they did not need.
    bool Advance(double& seconds, const Job& job);
    bool AdvanceStep(Step& step, double& seconds, const Job& job);
    bool AdvanceRepeat(Step& step, double& seconds, const Job& job);
    static bool AdvanceParallel(Step& step, double& seconds, const Job& job);
    void Rewind();

    std::vector<Step> steps;
    std::size_t current = 0;
    double progress = 0;  ///< Of the current step: seconds waited, or rounds done.
};

}  // namespace engine
