/*
 * Checks timers, chains, tweens and coroutines by the exact frame in which their callbacks run.
 * Mark makes an action that stores a name and the frame number counted from the fixture's
 * creation. A test starts its work at frame 0, advances with Step and compares the whole list of
 * marks. The expected numbers follow from 60 frames a second, so 0.5 s is 30 frames.
 */
#include <fmt/format.h>

#include <algorithm>

#include "engine/scene/time.h"
#include "engine/timing/delay.h"
#include "engine/timing/routine.h"
#include "engine/timing/tween.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

class TimingTest : public EngineTest {
protected:
    using Marks = std::vector<std::pair<std::string, int>>;

    /// An action that notes its name and the frame it ran in.
    Action Mark(std::string name) {
        // The action keeps a pointer to the fixture and its own copy of the name, so it may run
        // long after the call that made it.
        return [this, name] { marks.emplace_back(name, Time::FrameCount() - firstFrame); };
    }

    Routine Inner() {
        co_await engine::Wait::Seconds(0.5f);
        Mark("inner")();
    }

    // Expected marks: "begun" at 0, since a routine runs up to its first wait as soon as it is
    // started, then "next" at 1. Inner waits 30 frames, until 31, and this routine resumes in that
    // same frame. The tween made there is over at 62, one frame more than its 30.
    Routine Outer() {
        Mark("begun")();
        co_await engine::Wait::NextFrame();
        Mark("next")();
        co_await Inner();
        Mark("after inner")();
        co_await engine::Wait::For(Tween::Move(owner, {1, 0, 0}, 0.5f));
        Mark("moved")();
    }

    SceneObject& owner = SceneObject::Create("Owner");
    int firstFrame = Time::FrameCount();
    Marks marks;
};

TEST_F(TimingTest, ChainsRunTheirStepsOnTimeWithoutDrift) {
    bool open = false;
    // The gate opens after frame 9, so the first shot falls in frame 10 and the others 6 frames
    // apart, at 16 and 22. The last wait ends at 28, where both branches start: 15 frames give 43
    // and 30 give 58. "end" waits for the slower branch.
    Chain()
        .Until([&] { return open; })
        .Repeat(3, Chain().Do(Mark("shot")).Wait(0.1f))
        .Parallel({Chain().Wait(0.5f).Do(Mark("slow")), Chain().Wait(0.25f).Do(Mark("quick"))})
        .Do(Mark("end"))
        .Start(owner);
    int ticks = 0;
    // An interval of 1.5 frames: 600 frames are 10 s and must give 400 ticks. Rounding each
    // interval up to whole frames would give only 300.
    Every(owner, 0.025f, [&] { ++ticks; });
    Step(9);
    open = true;
    Step(591);
    EXPECT_EQ(marks, (Marks{{"shot", 10}, {"shot", 16}, {"shot", 22}, {"quick", 43}, {"slow", 58}, {"end", 58}}));
    EXPECT_EQ(ticks, 400);
}

TEST_F(TimingTest, WorkThatTakesNoTimeCannotHangAFrame) {
    int rounds = 0;
    // A zero interval fires once a frame rather than repeating within it. The endless sequence
    // below has no length at all and runs its callback a single time.
    Every(owner, 0, [&] { ++rounds; });
    Tween::Sequence(owner).AppendCallback(Mark("once")).SetLoops(kForever);
    Step(5);
    EXPECT_EQ(rounds, 5);
    EXPECT_EQ(marks.size(), 1U);
}

// The parameters are taken by value because the coroutine outlives the call. References to the
// caller's temporaries would dangle after the first wait.
Routine WaitThenMark(Clock clock, Action mark) {
    co_await engine::Wait::Seconds(0.5f, clock);
    mark();
}

TEST_F(TimingTest, OnlyRealTimeWorkGoesOnAtTimeScaleZero) {
    Time::SetScale(0);
    for (const auto& [clock, name] : {std::pair(Clock::Scaled, "scaled"), {Clock::Real, "real"}}) {
        Delay(owner, 0.5f, Mark(fmt::format("{} delay", name)), clock);
        Every(owner, 0.5f, Mark(fmt::format("{} tick", name)), 2, clock);
        Chain().Wait(0.25f).Wait(0.25f).Do(Mark(fmt::format("{} chain", name))).Start(owner, clock);
        StartRoutine(owner, WaitThenMark(clock, Mark(fmt::format("{} routine", name))));
    }
    Tween::MoveY(owner, 4, 1).OnComplete(Mark("scaled tween"));
    Tween::Scale(owner, Vec3(2), 1).InRealTime().OnComplete(Mark("real tween"));
    Tween::Sequence(owner).AppendInterval(0.5f).AppendCallback(Mark("scaled sequence"));
    Tween::Sequence(owner).AppendInterval(0.5f).AppendCallback(Mark("real sequence")).InRealTime();
    Step(100);
    EXPECT_EQ(owner.Position().y, 0);
    EXPECT_EQ(owner.LocalScale(), Vec3(2));
    // Scaled work has stood still for 100 frames and now counts each frame twice. 0.5 s takes 15
    // frames and ends at 115, and 1 s takes 30 and ends at 130.
    Time::SetScale(2);
    Step(100);
    EXPECT_EQ(owner.Position().y, 4);

    // Several marks share a frame, and their order within it is not under test, so they are sorted
    // by frame and then by name.
    std::ranges::sort(marks, {}, [](const auto& mark) { return std::pair(mark.second, mark.first); });
    EXPECT_EQ(marks, (Marks{{"real chain", 30},
                            {"real delay", 30},
                            {"real routine", 30},
                            {"real sequence", 30},
                            {"real tick", 30},
                            {"real tick", 60},
                            {"real tween", 60},
                            {"scaled chain", 115},
                            {"scaled delay", 115},
                            {"scaled routine", 115},
                            {"scaled sequence", 115},
                            {"scaled tick", 115},
                            {"scaled tick", 130},
                            {"scaled tween", 130}}));
}

TEST_F(TimingTest, WorkEndsWithItsOwnerOrOnRequestButNotWhenHidden) {
    SceneObject& doomed = SceneObject::Create("Doomed");
    SceneObject& cancelled = SceneObject::Create("Cancelled");
    for (SceneObject* object : {&owner, &doomed, &cancelled}) {
        Delay(object, 0.5f, Mark(object->name));
        Tween::Move(*object, {1, 0, 0}, 1).OnComplete(Mark(object->name + " tween"));
    }
    Delay(owner, 0.1f, Mark("single")).Cancel();
    // The chain cancels its own owner's timers from inside a step, so its next step must not run.
    // Tweens are ended separately, by KillAllOf below.
    Chain().Do([&] { CancelTimers(cancelled); }).Do(Mark("rest of the chain")).Start(cancelled);
    StartRoutine(doomed, Inner());
    Tween::KillAllOf(cancelled);
    owner.SetActive(false);
    doomed.Destroy();
    Step(90);
    EXPECT_EQ(marks, (Marks{{"Owner", 30}, {"Owner tween", 60}}));
}

TEST_F(TimingTest, RoutinesWaitOnFramesRoutinesAndTweens) {
    const Timer routine = StartRoutine(owner, Outer());
    Step(70);
    EXPECT_EQ(marks, (Marks{{"begun", 0}, {"next", 1}, {"inner", 31}, {"after inner", 31}, {"moved", 62}}));
    EXPECT_FALSE(routine.IsRunning());
}

Routine FailLater() {
    co_await engine::Wait::NextFrame();
    throw std::runtime_error("deep failure");
}

Routine AwaitFailure(Action after) {
    // The exception comes out of this await a frame later. Nothing catches it here, so `after` is
    // never called and the failure is logged.
    co_await FailLater();
    after();
}

TEST_F(TimingTest, AFailureIsLoggedAndEndsOnlyItsOwnWork) {
    StartRoutine(owner, AwaitFailure(Mark("after the failure")));
    Every(owner, 0.1f, [] { throw std::runtime_error("timer failure"); });
    // Due in frame 6, the same frame and the same owner as the failing timer.
    Delay(owner, 0.1f, Mark("survivor"));
    Step(30);
    ExpectError("deep failure");
    ExpectError("Owner: timed work failed: timer failure");
    EXPECT_EQ(marks, (Marks{{"survivor", 6}}));
}

TEST_F(TimingTest, ASequenceReplaysFromTheValuesItFirstFound) {
    const Tween sequence = Tween::Sequence(owner)
                               .Append(Tween::MoveY(owner, 4, 1))
                               .Join(Tween::Scale(owner, Vec3(3), 0.5f).SetEase(Ease::Linear))
                               .AppendCallback(Mark("up"))
                               .AppendInterval(0.5f)
                               .Append(Tween::MoveY(owner, 10, 0.5f))
                               .OnComplete(Mark("done"))
                               .Keep()
                               .Pause();
    Step(10);
    EXPECT_EQ(owner.Position().y, 0);
    for (int run = 0; run < 2; ++run) {
        // The runs start at frames 10 and 140. "up" comes 60 frames into a run and "done" 120,
        // after the 0.5 s pause and the second move. The height is back at 0 at once, although the
        // first run left it at 10.
        sequence.Restart();
        EXPECT_EQ(owner.Position().y, 0);
        Step(15);
        EXPECT_NEAR(owner.LocalScale().x, 2, 1e-4);
        Step(15);
        // Half of the first move's second has passed: 1 - 0.5 * 0.5 = 0.75, and 0.75 of 4 is 3.
        EXPECT_NEAR(owner.Position().y, 3, 1e-4) << "out-quad, half way";
        Step(100);
        EXPECT_EQ(owner.Position().y, 10);
    }
    EXPECT_EQ(marks, (Marks{{"up", 70}, {"done", 130}, {"up", 200}, {"done", 260}}));
}

TEST_F(TimingTest, CallbacksMayRestartPauseAndKillTheirOwnTween) {
    Tween again = Tween::Sequence(owner).AppendInterval(0.1f).AppendCallback(Mark("again"));
    again.OnComplete([&] {
        // The third mark ends the restarts. Without Keep, the finished tween is then gone and its
        // handle tests false.
        if (marks.size() < 3) again.Restart();
    });
    // Both callbacks of each sequence are due at the same moment, so a kill or pause in the first
    // must already stop the second.
    Tween::Sequence(owner).SetId(7).AppendCallback([] { Tween::KillAll(7); }).AppendCallback(Mark("killed"));
    Tween::Sequence(owner).SetId(8).AppendCallback([] { Tween::PauseAll(8); }).AppendCallback(Mark("paused"));
    Step(60);
    EXPECT_EQ(marks, (Marks{{"again", 6}, {"again", 12}, {"again", 18}}));
    EXPECT_FALSE(again);
}

TEST_F(TimingTest, LoopsRepeatEveryCallback) {
    Tween::Sequence(owner).AppendCallback(Mark("hide")).AppendInterval(0.1f).SetLoops(3).OnComplete(Mark("done"));
    Step(60);
    // A loop's opening callback runs in the frame that ends the loop before it, hence 6 and 12.
    // Only the very first one waits for frame 1.
    EXPECT_EQ(marks, (Marks{{"hide", 1}, {"hide", 6}, {"hide", 12}, {"done", 18}}));
}

TEST_F(TimingTest, RotationsGoTheShortWayAndHalfTurnsTheWayTheyAreTold) {
    struct Case {
        float from, to, halfWay;
    };
    // From 350 to 30 the short way is 40 degrees up through 0, so half way is 10. A half turn has
    // no short way, and the sign of the difference decides: 0 to -180 passes 270, while 0 to 180
    // passes 90.
    for (const Case& turn : {Case{350, 30, 10}, Case{0, -180, 270}, Case{0, 180, 90}, Case{180, 0, 90}}) {
        owner.SetEuler({0, 0, turn.from});
        Tween::Rotate(owner, {0, 0, turn.to}, 1).SetEase(Ease::Linear);
        Step(30);
        EXPECT_NEAR(owner.Euler().z, turn.halfWay, 0.1) << turn.from << " to " << turn.to;
        Step(30);
    }
}

TEST_F(TimingTest, PathsAreFollowedAtAnEvenSpeedAndShakesEndAtRest) {
    Tween::Path(owner, {{1, 0, 0}, {1, 3, 0}}, 1).SetEase(Ease::Linear);
    Tween::ShakeRotation(owner, 1, 20, 10, 0);
    Step(30);
    // The path is 1 + 3 = 4 long from the origin, so half way is 2: the whole first leg and 1 up
    // the second. Equal time for each leg would still be at the corner.
    EXPECT_NEAR(glm::distance(owner.Position(), Vec3(1, 1, 0)), 0, 1e-3);
    EXPECT_NEAR(owner.Euler().z, 12, 0.1);
    Step(30);
    EXPECT_NEAR(owner.Right().x, 1, 1e-6);

    Tween::Path(owner, {{3, 5, 0}, {5, 3, 0}}, 1, PathShape::CatmullRom).SetEase(Ease::Linear);
    Step(30);
    // Start (1, 3) and end (5, 3) mirror each other about x = 3, so the middle point lies at half
    // the curve's length.
    EXPECT_NEAR(glm::distance(owner.Position(), Vec3(3, 5, 0)), 0, 1e-2);
    Step(30);
    EXPECT_NEAR(glm::distance(owner.Position(), Vec3(5, 3, 0)), 0, 1e-4);
}

}  // namespace
