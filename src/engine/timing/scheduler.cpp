#include "engine/timing/scheduler.h"

#include "engine/core/log.h"

namespace engine {

void Owner::Report(const std::exception& failure) const {
    const std::string where = object ? object->Path() : "the world";
    Log::Error("{}{}: timed work failed: {}", where, component ? " (" + component->ClassName() + ")" : "",
               failure.what());
}

void Job::Run(const WorldClock& time) {
    if (IsOver()) return;
    const float delta = clock == Clock::Real ? time.realDelta : time.delta;
    try {
        Advance(time, StartedThisFrame(time) ? 0 : delta);
    } catch (const std::exception& failure) {
        End();
        owner.Report(failure);
    }
}

void Scheduler::Run(Stage stage) {
    if (stage != Stage::Timers) return;
    RunAll(actions);
    RunAll(tweens);
}

void Scheduler::RunAll(Jobs& jobs) const {
    // Jobs that these start wait for the next frame, so one that keeps restarting itself cannot hang this one.
    for (std::size_t i = 0, count = jobs.size(); i < count; ++i) jobs[i]->Run(world.clock);

    // Freeing a job frees what its callbacks hold, which may start others: the list is whole again by then.
    Jobs over;
    for (std::shared_ptr<Job>& job : jobs) {
        if (job->IsOver()) over.push_back(std::move(job));
    }
    if (!over.empty()) std::erase(jobs, nullptr);
}

Timer Timer::Start(const std::shared_ptr<Job>& job) {
    job->StartCounting();
    job->owner.GetWorld().Get<Scheduler>().actions.push_back(job);
    Timer timer;
    timer.job = job;
    return timer;
}

bool Timer::IsRunning() const {
    const auto running = job.lock();
    return running && !running->IsOver();
}

void Timer::Cancel() {
    if (const auto running = job.lock()) running->End();
}

void CancelTimers(Owner owner) {
    for (const auto& job : owner.GetWorld().Get<Scheduler>().actions) {
        if (job->owner == owner) job->End();
    }
}

}  // namespace engine
