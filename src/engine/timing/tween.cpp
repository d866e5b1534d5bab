/*
 * Runs tweens and sequences as jobs in the world's scheduler, while the public handles reach those
 * jobs through weak pointers. Each advance adds to the elapsed time and turns it into a position
 * within the current loop. A plain tween passes the eased progress to its setter; a sequence turns
 * it back into seconds and seeks its entries with them. Adopted tweens leave the scheduler, so
 * their time comes from the sequence. Callbacks may pause, restart or end the outermost tween
 * midway, so the work checks for that as it goes.
 */
#include "engine/timing/tween.h"

#include <algorithm>
#include <optional>

namespace engine {

/// The state behind a `Tween`. A plain tween has `begin`; a sequence has entries.
class TweenJob : public Job {
public:
    std::function<Tween::Setter()> begin;
    double duration = 0;  ///< Of one loop.
    double delay = 0;
    int loops = 1;
    Ease ease = Ease::OutQuad;
    std::optional<int> id;
    Action onUpdate;
    Action onComplete;
    double lastAppended = 0;  ///< When the entry that was appended last starts.
    // Completion then does not end the job, so handles stay valid and Restart still works.
    bool kept = false;
    bool paused = false;
    bool complete = false;

    /// Takes `tween` out of the scheduler's hands and into this sequence.
    void Adopt(double start, const std::shared_ptr<TweenJob>& tween) {
        if (!tween) return;
        tween->End();
        // upper_bound puts an entry behind others with the same start, so equal starts play in the
        // order they were added.
        entries.insert(std::ranges::upper_bound(entries, start, {}, &Entry::start), {start, tween});
        // The length is worked out once, here, so delay, duration and loops must be set before the
        // tween is added. Starting at 1 with a delay of 0.5 and three loops of 2 seconds, it
        // stretches the sequence to at least 7.5.
        duration = std::max(duration, start + tween->delay + tween->duration * std::max(tween->loops, 1));
    }

    void Restart() {
        Rewind();
        // Tells a pass that is still running further up the stack that its time is out of date.
        ++restarts;
        elapsed = 0;
        paused = false;
        StartCounting();
    }

private:
    struct Entry {
        double start;
        std::shared_ptr<TweenJob> tween;
    };

    /// One frame's work on an outermost tween, which any callback may cut short.
    struct Pass {
        const TweenJob& outermost;
        int restarts;

        // Looks at the outermost tween alone: an entry that completes must not stop its siblings.
        bool IsCut() const { return outermost.IsOver() || outermost.paused || outermost.restarts != restarts; }
    };

    void Advance(const WorldClock&, double seconds) override {
        if (paused || complete) return;
        elapsed += seconds;
        // The pass remembers the present restart count, so a Restart from a callback shows up as a
        // difference.
        Seek(elapsed, {*this, restarts});
        // Checked after the callbacks: an OnComplete that restarted the tween has cleared the
        // flag, and the tween lives on.
        if (complete && !kept) End();
    }

    void Seek(double time, const Pass& pass) {
        if (complete || !owner.IsAlive() || time + kTolerance < delay) return;
        double inLoop = time - delay - loopsDone * duration;
        // A long frame may cross several loops, and each shows its end. With three loops of 1
        // second and 2.5 seconds elapsed, this shows 1 twice and leaves 0.5 for the third. A zero
        // duration completes in here, so the division below never meets it.
        while (inLoop + kTolerance >= duration) {
            Show(1, pass);
            if (pass.IsCut()) return;
            if (duration <= 0 || (loops != kForever && loopsDone + 1 >= loops)) return Complete();
            ++loopsDone;
            // Entries that completed in this loop would otherwise ignore every later Seek.
            RewindEntries();
            inLoop -= duration;
        }
        Show(Eased(ease, static_cast<float>(inLoop / duration)), pass);
    }

    void Show(float progress, const Pass& pass) {
        // Begins once, after any delay. Rewind keeps the setter, and with it the starting value.
        if (begin && !set) set = begin();
        if (set) set(progress);
        for (std::size_t i = 0; i < entries.size() && !pass.IsCut(); ++i) {
            // At progress 0.5 of a 3 second sequence, an entry that starts at 1 is sought to 0.5.
            // One that starts later gets a negative time.
            entries[i].tween->Seek(progress * duration - entries[i].start, pass);
        }
        if (onUpdate && !pass.IsCut()) onUpdate();
    }

    void Complete() {
        // Set before the callback, so that a Restart made there is not undone afterwards.
        complete = true;
        // A copy, since the callback may give this tween another.
        if (const Action callback = onComplete) callback();
    }

    void Rewind() {
        complete = false;
        loopsDone = 0;
        RewindEntries();
        if (set && owner.IsAlive()) set(0);
    }

    /// Last first, so that a value that several entries change ends up as the first one found it.
    void RewindEntries() {
        for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) entry->tween->Rewind();
    }

    Tween::Setter set;
    std::vector<Entry> entries;  ///< By start.
    double elapsed = 0;
    int loopsDone = 0;
    int restarts = 0;
};

namespace {

template <class Visit>
void ForEachTween(World& world, const Visit& visit) {
    const Scheduler::Jobs& tweens = world.Get<Scheduler>().tweens;
    // Goes by index because a visit can restart a tween, which calls its setter, and that may add
    // tweens to this list.
    for (std::size_t i = 0; i < tweens.size(); ++i) {
        if (!tweens[i]->IsOver()) visit(static_cast<TweenJob&>(*tweens[i]));
    }
}

template <class Visit>
void ForEachWithId(int id, const Visit& visit) {
    ForEachTween(World::Current(), [&](TweenJob& tween) {
        // A tween without an id equals no number, so it is passed over.
        if (tween.id == id) visit(tween);
    });
}

}  // namespace

template <class Change>
Tween Tween::With(const Change& change) const {
    // The locked pointer lasts until the call returns, so the job survives a change that ends it.
    if (*this) change(*job.lock());
    return *this;
}

Tween Tween::Custom(Owner owner, float seconds, std::function<Setter()> begin) {
    const auto job = std::make_shared<TweenJob>();
    job->owner = owner;
    job->duration = std::max(seconds, 0.f);
    job->begin = std::move(begin);
    job->StartCounting();
    owner.GetWorld().Get<Scheduler>().tweens.push_back(job);
    Tween tween;
    tween.job = job;
    return tween;
}

Tween Tween::Sequence(Owner owner) {
    return Custom(owner, 0, nullptr).SetEase(Ease::Linear);
}

Tween Tween::Append(const Tween& tween) const {
    // The new start is the present end, even if a joined or inserted tween set it. After appending
    // 1 and 2 seconds, a joined tween of 5 starts at 1 and ends at 6, where the next append
    // starts.
    return With([&](TweenJob& sequence) { sequence.lastAppended = sequence.duration; }).Join(tween);
}

Tween Tween::Join(const Tween& tween) const {
    return With([&](TweenJob& sequence) { sequence.Adopt(sequence.lastAppended, tween.job.lock()); });
}

Tween Tween::Insert(float atSeconds, const Tween& tween) const {
    return With([&](TweenJob& sequence) { sequence.Adopt(atSeconds, tween.job.lock()); });
}

Tween Tween::AppendInterval(float seconds) const {
    return With([&](TweenJob& sequence) {
        // A Join after this starts together with the gap, not after it.
        sequence.lastAppended = sequence.duration;
        sequence.duration += std::max(seconds, 0.f);
    });
}

Tween Tween::AppendCallback(Action callback) const {
    return With(
        [&](TweenJob& sequence) { Append(Custom(sequence.owner, 0, nullptr).OnComplete(std::move(callback))); });
}

Tween Tween::SetEase(Ease ease) const {
    return With([&](TweenJob& tween) { tween.ease = ease; });
}
Tween Tween::SetDelay(float seconds) const {
    return With([&](TweenJob& tween) { tween.delay = seconds; });
}
Tween Tween::SetLoops(int times) const {
    return With([&](TweenJob& tween) { tween.loops = times; });
}
Tween Tween::SetId(int id) const {
    return With([&](TweenJob& tween) { tween.id = id; });
}
Tween Tween::InRealTime() const {
    return With([](TweenJob& tween) { tween.clock = Clock::Real; });
}
Tween Tween::Keep() const {
    return With([](TweenJob& tween) { tween.kept = true; });
}

Tween Tween::OnUpdate(Action callback) const {
    return With([&](TweenJob& tween) { tween.onUpdate = std::move(callback); });
}

Tween Tween::OnComplete(Action callback) const {
    return With([&](TweenJob& tween) { tween.onComplete = std::move(callback); });
}

Tween Tween::Pause() const {
    return With([](TweenJob& tween) { tween.paused = true; });
}
Tween Tween::Play() const {
    return With([](TweenJob& tween) { tween.paused = false; });
}
Tween Tween::Restart() const {
    return With([](TweenJob& tween) { tween.Restart(); });
}
void Tween::Kill() const {
    With([](TweenJob& tween) { tween.End(); });
}

Tween::operator bool() const {
    const auto tween = job.lock();
    return tween && !tween->IsOver();
}

bool Tween::IsFinished() const {
    // A kept tween that has completed is still valid as a handle, so its flag is asked as well.
    return !*this || job.lock()->complete;
}
bool Tween::IsPlaying() const {
    return !IsFinished() && !job.lock()->paused;
}

void Tween::KillAllOf(Owner target) {
    ForEachTween(target.GetWorld(), [&](TweenJob& tween) {
        if (tween.owner == target) tween.End();
    });
}

void Tween::KillAll(int id) {
    ForEachWithId(id, [](TweenJob& tween) { tween.End(); });
}
void Tween::PauseAll(int id) {
    ForEachWithId(id, [](TweenJob& tween) { tween.paused = true; });
}
void Tween::RestartAll(int id) {
    ForEachWithId(id, [](TweenJob& tween) { tween.Restart(); });
}

}  // namespace engine
