#pragma once

#include <memory>
#include <vector>

#include "engine/scene/world.h"

namespace engine {

/// Which time a piece of timed work follows. Scaled time stands still while the game is paused.
enum class Clock { Scaled, Real };

/// What timed work is bound to: a component (usually `this`) or an object. The work ends when its owner is destroyed
/// and goes on while the owner is merely inactive. The default owner is the running world itself.
class Owner {
public:
    Owner() = default;
    Owner(const Component& component)
        : component(&component), object(&component.Object()), life(component.Lifetime()) {}
    Owner(const SceneObject& object) : object(&object), life(object.Lifetime()) {}
    template <std::derived_from<Tracked> T>
    Owner(const T* owner) : Owner(*owner) {}

    bool IsAlive() const { return !object || life.IsAlive(); }
    bool operator==(const Owner& other) const { return life == other.life; }
    World& GetWorld() const { return object ? object->GetWorld() : World::Current(); }
    void Report(const std::exception& failure) const;

private:
    const Component* component = nullptr;
    const SceneObject* object = nullptr;
    Life life;
};

/// One piece of timed work, as the scheduler sees it.
class Job {
public:
    /// A wait is over when this little of it is left, so that sixty sixtieths make a second.
    static constexpr double kTolerance = 1e-5;

    Owner owner;
    Clock clock = Clock::Scaled;

    virtual ~Job() = default;

    bool IsOver() const { return ended || !owner.IsAlive(); }
    void End() { ended = true; }

    /// Time is counted from now: what the present frame has already used up is not charged to this job.
    void StartCounting() { firstFrame = owner.GetWorld().clock.frameCount; }

    /// Gives the job its share of the frame. A failure is logged under the owner's name and ends the job.
    void Run(const WorldClock& time);

protected:
    bool StartedThisFrame(const WorldClock& time) const { return firstFrame == time.frameCount; }

private:
    virtual void Advance(const WorldClock& time, double seconds) = 0;

    int firstFrame = 0;
    bool ended = false;
};

/// Runs a world's timed work once a frame, oldest first: the delayed actions and routines, then the tweens.
class Scheduler : public System {
public:
    using Jobs = std::vector<std::shared_ptr<Job>>;

    Jobs actions;
    Jobs tweens;

    explicit Scheduler(World& world) : world(world) {}
    void Run(Stage stage) override;

private:
    void RunAll(Jobs& jobs) const;

    World& world;
};

/// Refers to a delayed action, timer, chain or routine. Safe to keep, drop or use after the work has ended.
class Timer {
public:
    Timer() = default;

    /// Hands `job` to its owner's world.
    static Timer Start(const std::shared_ptr<Job>& job);

    bool IsRunning() const;
    void Cancel();

private:
    std::weak_ptr<Job> job;
};

/// Cancels every delayed action, timer, chain and routine of that owner. Its tweens go on: see `Tween::KillAllOf`.
void CancelTimers(Owner owner);

}  // namespace engine
