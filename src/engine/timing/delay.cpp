/*
 * Plays sequences of timed steps by spending each frame's seconds on them. The building calls
 * append steps to a list; `Start` copies that list into a job, which the scheduler then runs once
 * a frame. The seconds pass by reference through nested chains: each step takes what it needs and
 * leaves the rest to the next.
 */
#include "engine/timing/delay.h"

#include <algorithm>

namespace engine {

class Chain::Runner : public Job {
public:
    explicit Runner(Chain chain) : chain(std::move(chain)) {}

private:
    void Advance(const WorldClock&, double seconds) override {
        if (chain.Advance(seconds, *this)) End();
    }

    Chain chain;
};

Timer Delay(Owner owner, float seconds, Action action, Clock clock) {
    return Chain().Wait(seconds).Do(std::move(action)).Start(owner, clock);
}

Timer Every(Owner owner, float seconds, Action action, int times, Clock clock) {
    return Chain().Repeat(times, Chain().Wait(seconds).Do(std::move(action))).Start(owner, clock);
}

Chain& Chain::Do(Action action) {
    steps.push_back({.kind = Step::Kind::Do, .action = std::move(action)});
    return *this;
}

Chain& Chain::Wait(float seconds) {
    steps.push_back({.kind = Step::Kind::Wait, .amount = std::max(seconds, 0.f)});
    return *this;
}

Chain& Chain::Until(std::function<bool()> condition) {
    steps.push_back({.kind = Step::Kind::Until, .condition = std::move(condition)});
    return *this;
}

Chain& Chain::Repeat(int times, Chain round) {
    steps.push_back({.kind = Step::Kind::Repeat, .amount = static_cast<double>(times)});
    steps.back().branches.push_back(std::move(round));
    return *this;
}

Chain& Chain::Parallel(std::vector<Chain> branches) {
    steps.push_back({.kind = Step::Kind::Parallel, .branches = std::move(branches)});
    return *this;
}

Timer Chain::Start(Owner owner, Clock clock) const {
    const auto runner = std::make_shared<Runner>(*this);
    // `Timer::Start` finds the world through the owner, so the owner has to be set before it.
    runner->owner = owner;
    runner->clock = clock;
    return Timer::Start(runner);
}

bool Chain::Advance(double& seconds, const Job& job) {
    for (; current < steps.size(); ++current) {
        // An action may have cancelled the job or destroyed its owner, so this is asked again
        // before each step.
        if (job.IsOver() || !AdvanceStep(steps[current], seconds, job)) return false;
        progress = 0;
    }
    return true;
}

bool Chain::AdvanceStep(Step& step, double& seconds, const Job& job) {
    switch (step.kind) {
        case Step::Kind::Do:
            if (step.action) step.action();
            return true;
        case Step::Kind::Wait:
            progress += seconds;
            // With a wait of 0.1 and three frames of 0.04, progress reaches 0.12 and 0.02 goes to
            // the next step.
            seconds = std::max(progress - step.amount, 0.0);
            return progress + Job::kTolerance >= step.amount;
        case Step::Kind::Until: seconds = 0; return step.condition();
        case Step::Kind::Repeat: return AdvanceRepeat(step, seconds, job);
        case Step::Kind::Parallel: return AdvanceParallel(step, seconds, job);
    }
    return true;
}

bool Chain::AdvanceRepeat(Step& step, double& seconds, const Job& job) {
    const bool endless = step.amount == kForever;
    Chain& round = step.branches.front();
    // Several rounds fit in one frame: a round that waits 0.1, given 0.25, finishes twice and is
    // 0.05 into its third.
    while (endless || progress < step.amount) {
        const double before = seconds;
        if (!round.Advance(seconds, job)) return false;
        round.Rewind();
        ++progress;
        // An endless round that used no time has to yield until the next frame, or this loop would
        // never end.
        if (endless && seconds >= before) return false;
    }
    return true;
}

bool Chain::AdvanceParallel(Step& step, double& seconds, const Job& job) {
    const double given = seconds;
    bool finished = true;
    for (Chain& branch : step.branches) {
        double left = given;
        // `Advance` stands first so that a branch gets its turn even after an unfinished one. The
        // smallest leftover counts: given 0.1, waits of 0.03 and 0.06 leave 0.04.
        finished = branch.Advance(left, job) && finished;
        seconds = std::min(seconds, left);
    }
    return finished;
}

void Chain::Rewind() {
    current = 0;
    progress = 0;
    for (Step& step : steps) {
        for (Chain& branch : step.branches) branch.Rewind();
    }
}

}  // namespace engine
