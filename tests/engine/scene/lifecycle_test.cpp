/*
 * Takes objects through creation, frames, failures, an overlay and scene changes, and compares the
 * hooks that ran with the expected order. The objects come from YAML and carry a Witness, which
 * appends each hook to the shared list `calls` and then runs any matching entry of the shared map
 * `reactions`, so a test can change the world from inside a hook. Both are globals, so the fixture
 * empties them after each test. The last two tests check rotations and reparenting and use no
 * hooks.
 */
#include <gmock/gmock.h>

#include "engine/scene/lazy_singleton.h"
#include "engine/scene/register_component.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> calls;
std::map<std::string, Action> reactions;

std::vector<std::string> TakeCalls() {
    return std::exchange(calls, {});
}

/// Notes each hook as "name.hook", and runs whatever the test has hung on that text.
class Witness : public Component {
public:
    Handle<SceneObject> other;

private:
    void Note(const std::string& hook) const {
        calls.push_back(Object().name + "." + hook);
        // The hook is noted before its reaction runs, so hooks set off by the reaction are listed
        // after it. A text without a reaction gets an empty Action from operator[], which tests
        // false.
        if (const Action reaction = reactions[calls.back()]) reaction();
    }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnPhysicsStep() override { Note("step"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnPauseChanged(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnFocusChanged(bool) override { Note("focus"); }
};
REGISTER_COMPONENT(Witness, Component, other);

class EarlyWitness : public Witness {
public:
    // The lower order goes first: -1 puts this class ahead of Witness even when its object comes
    // later in the tree.
    static constexpr int kHookOrder = -1;
};
REGISTER_COMPONENT(EarlyWitness, Witness);

class Service : public LazySingleton<Service> {};
REGISTER_COMPONENT(Service, Component);

class Lifecycle : public EngineTest {
protected:
    // Reactions go first: they may capture locals of a test body that has already ended, and a
    // hook run during the restart would call them. `calls` goes last, so hooks noted during the
    // restart do not reach the next test.
    ~Lifecycle() override {
        reactions.clear();
        Restart(DefaultOptions());
        calls.clear();
    }

    // The frame run here gets the create, enable and start hooks over with, so a test sees only
    // what it causes afterwards.
    SceneObject& MakeStarted(std::string_view yaml) {
        SceneObject& object = Make(yaml);
        Step();
        calls.clear();
        return object;
    }
};

TEST_F(Lifecycle, HooksRunByClassOrderThenTreeOrderWithReferencesAlreadySet) {
    reactions["a.create"] = [] { EXPECT_EQ(TheWorld().FindObject("a")->Require<Witness>().other->name, "b"); };
    Make("children: [{name: a, Witness: {other: b}}, {name: b, EarlyWitness: }]");
    EXPECT_THAT(TakeCalls(), ElementsAre("b.create", "b.enable", "a.create", "a.enable"));

    // One physics step's worth of time gives exactly one "step" per object. Each phase passes over
    // both objects before the next phase begins.
    Engine::Get().RunFrame(Time::kPhysicsStep);
    EXPECT_THAT(TakeCalls(),
                ElementsAre("b.start", "a.start", "b.step", "a.step", "b.frame", "a.frame", "b.late", "a.late"));
}

// A disabled component still gets its create hook, but no enable. Object b is hidden before its
// turn, so even its create hook waits, and then runs inside SetActive without a frame.
TEST_F(Lifecycle, AnObjectHiddenByAnEarlierHookWaitsUntilItIsShown) {
    reactions["a.create"] = [] { TheWorld().FindObject("b")->SetActive(false); };
    SceneObject& root = Make("children: [{name: a, Witness: {enabled: false}}, {name: b, Witness: }]");
    Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("a.create"));

    root.Child("b")->SetActive(true);
    EXPECT_THAT(TakeCalls(), ElementsAre("b.create", "b.enable"));
}

TEST_F(Lifecycle, DestructionWaitsForTheFrameAndSparesAChildMovedOutByTheParent) {
    const Handle<SceneObject> parent =
        &MakeStarted("{name: p, Witness: , children: [{name: rider, Witness: }, {name: part, Witness: }]}");
    const Handle<SceneObject> rider = parent->Child("rider");
    const Handle<SceneObject> part = parent->Child("part");
    reactions["p.frame"] = [&] { parent->Destroy(); };
    // Runs between the parent's own destroy hook and the teardown of its children, the last moment
    // at which a child can still be moved out.
    reactions["p.destroy"] = [&] { rider->SetParent(nullptr); };
    reactions["part.destroy"] = [&] { EXPECT_TRUE(parent); };
    Step();

    // Only the tail is compared. The "late" call shows that the frame was finished after Destroy,
    // and the parent's handle still holds while its child is destroyed.
    const std::vector<std::string> last(calls.end() - 5, calls.end());
    EXPECT_THAT(last, ElementsAre("part.late", "p.disable", "p.destroy", "part.disable", "part.destroy"));
    EXPECT_FALSE(parent);
    EXPECT_FALSE(part);
    EXPECT_TRUE(rider->IsActive());
    EXPECT_EQ(TheWorld().ObjectCount(), 1u);
}

TEST_F(Lifecycle, AFailingHookIsLoggedAndTheFrameGoesOn) {
    SceneObject& root =
        MakeStarted("children: [{name: a, Witness: {other: b}}, {name: b, Witness: }, {name: c, Witness: }]");
    // Destroying b empties the handle `other`, so using it in the next statement fails inside the
    // hook. b loses its turn in this frame, while c still gets one.
    reactions["a.frame"] = [&] {
        root.Child("b")->DestroyNow();
        root.Child("a")->Require<Witness>().other->SetActive(false);
    };
    Step();
    ExpectError("Witness on Object/a: an empty handle");
    EXPECT_THAT(calls, testing::Contains("c.frame"));
    EXPECT_THAT(calls, testing::Not(testing::Contains("b.frame")));
}

TEST_F(Lifecycle, PhysicsFollowsScaledTimeWithCappedCatchUp) {
    MakeStarted("{name: a, Witness: }");
    // 50 steps in one second mean a step of 0.02 s of scaled time, so scale 0.5 gives 25 and scale
    // 0 none.
    for (const auto& [scale, seconds, steps] : {std::tuple(1.f, 1.f, 50), {0.5f, 1.f, 25}, {0.f, 1.f, 0}}) {
        Time::SetScale(scale);
        Wait(seconds);
        EXPECT_EQ(std::ranges::count(TakeCalls(), "a.step"), steps) << "at scale " << scale;
    }
    Time::SetScale(1);
    // 30 seconds would need 1500 steps. A single frame runs at most 5, so a long stall cannot
    // snowball.
    Engine::Get().RunFrame(30);
    EXPECT_EQ(std::ranges::count(TakeCalls(), "a.step"), 5);
}

TEST_F(Lifecycle, AnOverlayStopsTheMainWorldAndRaisesPauseNotFocus) {
    MakeStarted("{name: a, Witness: }");
    const float before = Time::RealNow();
    {
        // The scope makes the overlay the current world, so the card is created there. It ends
        // with the block, and the clock read below is the main world's again.
        const World::Scope scope(Engine::Get().OpenOverlay());
        SceneObject::Create("card").Add<Witness>();
    }
    Step(10);
    EXPECT_EQ(Time::RealNow(), before);
    EXPECT_EQ(std::ranges::count(calls, "card.frame"), 10);

    Engine::Get().CloseOverlay();
    Step();
    // Whether a physics step falls into one short frame depends on time left over from earlier, so
    // "a.step" is left out of the comparison.
    std::erase_if(calls, [](const std::string& call) { return call.starts_with("card") || call == "a.step"; });
    EXPECT_THAT(calls, ElementsAre("a.pause", "a.resume", "a.frame", "a.late"));
}

TEST_F(Lifecycle, AHeldSceneReplacesTheOldOneOnlyWhenAllowedAndSingletonsOutliveIt) {
    AddContent("scenes/First.yaml", "objects: [{name: old}]");
    AddContent("scenes/Second.yaml", "objects: [{template: templates/thing}]");
    AddContent("templates/thing.yaml", "Witness:");
    Scenes::Load("First");
    const Handle<Service> service = &Service::Instance();

    const auto load = Scenes::LoadAsync("Second");
    // The load gets as far as kReady and stays there. Until activation is allowed, no hook of the
    // new scene runs.
    load->allowActivation = false;
    Step(10);
    EXPECT_EQ(load->progress, SceneLoad::kReady);
    EXPECT_THAT(calls, IsEmpty());

    load->allowActivation = true;
    Step();
    EXPECT_TRUE(load->done);
    EXPECT_EQ(Scenes::ActiveName(), "Second");
    EXPECT_FALSE(TheWorld().FindObject("old"));
    EXPECT_TRUE(TheWorld().FindObject("thing"));
    EXPECT_EQ(&Service::Instance(), service.Get());
}

TEST_F(Lifecycle, AnAddedSceneJoinsTheActiveOneAndUnloadsAlone) {
    AddContent("scenes/Hall.yaml", "objects: [{name: hall}]");
    AddContent("scenes/Annex.yaml", "objects: [{name: annex, Witness: }]");
    Scenes::Load("Hall");
    const auto load = Scenes::LoadAsync("Annex", SceneMode::Additive);
    // Stops right after the frame that finishes the load, so `calls` holds that frame alone. The
    // limit turns a load that never finishes into a failure instead of a hang.
    for (int frame = 0; frame < 10 && !load->done; ++frame) Step();
    ASSERT_TRUE(load->done);
    EXPECT_EQ(Scenes::ActiveName(), "Hall");
    EXPECT_THAT(TakeCalls(),
                ElementsAre("annex.create", "annex.enable", "annex.start", "annex.step", "annex.frame", "annex.late"))
        << "a scene that arrives at the start of a frame takes part in all of it";
    // Belongs to Hall, the active scene, although Annex was loaded later. It therefore goes when
    // Hall is replaced below.
    SceneObject& made = SceneObject::Create("made");

    Scenes::Unload("Annex");
    EXPECT_TRUE(TheWorld().FindObject("annex")) << "until the end of the frame";
    Step();
    EXPECT_THAT(TakeCalls(), testing::IsSupersetOf({"annex.disable", "annex.destroy"}));
    EXPECT_FALSE(TheWorld().FindObject("annex"));
    EXPECT_TRUE(TheWorld().FindObject("hall"));

    const Handle<SceneObject> madeInHall = &made;
    Scenes::Load("Annex");
    EXPECT_FALSE(TheWorld().FindObject("hall"));
    EXPECT_FALSE(madeInHall) << "what was made while a scene was active goes with it";
    EXPECT_EQ(Scenes::ActiveName(), "Annex");
}

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_LT(glm::length(actual - expected), 1e-2f) << actual.x << ", " << actual.y << ", " << actual.z;
}

using Transforms = EngineTest;

TEST_F(Transforms, EulerAnglesReadBackInOneTurn) {
    const std::pair<Vec3, Vec3> cases[] = {{{0, 180, 30}, {0, 180, 30}},
                                           {{0, 0, -90}, {0, 0, 270}},
                                           {{0, 0, 360}, {0, 0, 0}},
                                           {{20, 40, 60}, {20, 40, 60}}};
    for (const auto& [set, read] : cases) ExpectNear(ToEuler(FromEuler(set)), read);
}

TEST_F(Transforms, ReparentingKeepsTheWorldPlacementAndZeroScaleStaysFinite) {
    SceneObject& parent = Make("{position: [5, 1], rotation: [0, 180, 90], scale: 2}");
    SceneObject& child = Make("{position: [1, 2], rotation: 30}");
    child.SetParent(&parent);
    ExpectNear(child.Position(), {1, 2, 0});
    ExpectNear(child.Euler(), {0, 0, 30});
    ExpectNear(child.WorldScale(), {1, 1, 1});

    // With a parent scale of zero no local position can reach (3, 3). The child ends up at the
    // parent's own position, (5, 1), rather than at infinity or NaN.
    parent.SetLocalScale(Vec3(0));
    child.SetPosition({3, 3, 0});
    ExpectNear(child.Position(), {5, 1, 0});
}

}  // namespace
}  // namespace engine
