/*
 * Tests curves, clips and the animator by building small scenes from YAML, stepping frames and
 * comparing what the scene then shows. Most tests build a rig, start a state and step; the
 * expected numbers fit frames of a sixtieth of a second, with the first frame after a fresh start
 * showing the starting pose. That is why many step counts are one more than the time they stand
 * for.
 */
#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/register_component.h"
#include "engine/scene/time.h"
#include "engine/ui/image.h"
#include "engine/ui/widget.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

// Keeps the values that clip events pass to it, in order, so that a test can check both which
// events fired and when they did so relative to each other.
class ClipListener : public Component {
public:
    std::vector<float> heard;

    void Hear(float value) { heard.push_back(value); }
};
// Clip events name `Hear` as text, so it has to be registered along with the component.
REGISTER_COMPONENT(ClipListener, Component, Hear);

template <class T>
T Read(std::string_view yaml) {
    T value;
    DecodeContext context;
    Decode(Node::ParseYaml(yaml, "test"), value, context);
    return value;
}

// `Rig` must be called before `Body` or `Heard`, which read the rig built last. An earlier rig has
// to be reached through its own animator.
class AnimationTest : public EngineTest {
protected:
    /// An animator over a `Body` that rests at (5, 0) and an `Arm`.
    Animator& Rig(const std::string& fields) {
        // The fields are pasted inside the animator's braces, so they must be written in flow
        // style.
        root = &Make("{ClipListener: {}, Animator: {" + fields +
                     "}, children: [{name: Body, position: [5, 0], SpriteRenderer: {}}, {name: Arm}]}");
        return root->Require<Animator>();
    }

    Vec3 Body() const { return root->Child("Body")->LocalPosition(); }
    const std::vector<float>& Heard() const { return root->Require<ClipListener>().heard; }

    SceneObject* root = nullptr;
};

TEST_F(AnimationTest, CurvesFollowTheirKeys) {
    struct Case {
        const char* yaml;
        float time, value;
    };
    // A plain list spreads its keys evenly over a length of 1 and eases smoothly between them: a
    // quarter of the way from 0 to 8 gives 8 * 0.15625 = 1.25. Past the end the last value holds,
    // unless the curve loops: 2.5 then falls on 0.5, the middle key.
    for (const Case& row : std::initializer_list<Case>{{"3", 9, 3},
                                                       {"[0, 8]", 0.25f, 1.25f},
                                                       {"[0, 8]", 2, 8},
                                                       {"[0, 1, 1, 0]", 0.5f, 1},
                                                       {"{keys: {1: 0, 3: 8}, ease: linear}", 1.5f, 2},
                                                       {"{keys: [0, 8], ease: step}", 0.9f, 0},
                                                       {"{keys: [0, 8], ease: OutQuad}", 0.5f, 6},
                                                       {"{keys: [0, 8, 0], loop: true}", 2.5f, 8}}) {
        EXPECT_NEAR(Read<Curve>(row.yaml).Evaluate(row.time), row.value, 1e-4) << row.yaml;
    }
}

TEST_F(AnimationTest, MistakesAreReportedWithWhatWasWrong) {
    const std::pair<const char*, const char*> cases[] = {
        {"clip: {Body.wobble: [0, 1]}", "'wobble' is no property"},
        {"clip: {Leg.x: [0, 1]}", "no object 'Leg'"},
        {"clip: {Arm.alpha: [0, 1]}", "has no 'alpha'"},
        {"clip: {x: {1: 0, 0.5: 1}}", "later than the one before"},
        {"controller: {states: {A: {next: B}}}", "no state 'B'"},
    };
    for (const auto& [fields, message] : cases) {
        // Some mistakes may be thrown while the scene is built and others logged once it runs.
        // Logging the thrown ones lets one check serve for both.
        try {
            Rig(fields);
        } catch (const ContentError& error) {
            Log::Error("{}", error.what());
        }
        Step(2);
        ExpectError(message);
    }
    // `Play` is given only a hash here, yet the report must still show the name.
    Rig("clip: {x: 1}").Play(Animator::Hash("Dance"));
    ExpectError("no state 'Dance'");
}

TEST_F(AnimationTest, AStateMovesOnAndGivesBackWhatItAnimated) {
    Animator& animator = Rig(R"(controller: {states: {Idle: {loop: true, Body.y: 1},
        Hurt: {length: 0.5, next: Idle, Body.x add linear: [0, 2], Arm.active: false}}})");
    animator.Play("Hurt");
    // Fifteen frames after the start is 0.25 seconds, half of the clip, so the linear curve adds 1
    // to the resting 5.
    Step(16);
    EXPECT_NEAR(Body().x, 6, 1e-3);
    EXPECT_FALSE(root->Child("Arm")->IsActive());
    animator.Play("Hurt");
    // This reaches 0.5 seconds only if the second `Play` did not start the clip again.
    Step(15);
    EXPECT_TRUE(animator.IsIn("Idle")) << "playing it again without a time does not restart it";
    EXPECT_EQ(Body(), Vec3(5, 1, 0));
    EXPECT_TRUE(root->Child("Arm")->IsActive());

    // `Idle` does not animate `Arm`, so a change made from outside must stand.
    root->Child("Arm")->SetActive(false);
    Step();
    EXPECT_FALSE(root->Child("Arm")->IsActive()) << "what no playing clip animates is left alone";
}

TEST_F(AnimationTest, ANegativeSpeedPlaysBackwardsAndAPauseStopsOnlyScaledAnimators) {
    Animator& animator = Rig("controller: {states: {Open: {speed: AniSpeed, Body.y linear: [0, 6]}}}");
    animator.SetFloat("AniSpeed", -2);
    // Starts at the clip's end, since it runs backwards. Ten frames at double speed take off a
    // third, which leaves 6 * 2/3 = 4.
    animator.Play("Open", 0, 1);
    Step(11);
    EXPECT_NEAR(Body().y, 4, 1e-3);
    Time::SetScale(0);
    Step(10);
    EXPECT_NEAR(Body().y, 4, 1e-3);
    animator.realTime = true;
    // Far more time than the clip has left, so this also checks that it stops at its beginning.
    Step(60);
    EXPECT_EQ(Body().y, 0);
}

TEST_F(AnimationTest, CrossFadesBlendAndUpperLayersWin) {
    Animator& animator = Rig(R"(controller: {states: {Low: {Body.y: 0}, High: {Body.y: 6}},
        layers: [{Empty: {}, Kick: {length: 0.1, next: Empty, Body.y: -3}}]})");
    Step();
    animator.CrossFade("High", 1);
    // Twenty frames are a third of the one-second fade, so the height is a third of the way from 0
    // to 6.
    Step(20);
    EXPECT_NEAR(Body().y, 2, 1e-3);
    animator.Play("Kick", 1, 0);
    Step(3);
    EXPECT_EQ(Body().y, -3);
    // `Kick` lasts 0.1 seconds and leads to `Empty`, which animates nothing, so the layer below
    // shows again.
    Step(10);
    EXPECT_EQ(Body().y, 6);
}

TEST_F(AnimationTest, TriggersWaitForTheirTransitionAndAreUsedUp) {
    Animator& animator = Rig(R"(controller: {states: {Move: {}, Wind: {length: 0.1, next: Hold}, Hold: {}, Strike: {}},
        transitions: [{from: Hold, to: Strike, when: End}, {from: Strike, to: Move, unless: Angry}]})");
    animator.SetBool("Angry", true);
    // Set before `Hold` is reached, so the trigger has to be kept until a transition asks for it.
    animator.SetTrigger("End");
    animator.Play("Wind");
    Step(4);
    EXPECT_TRUE(animator.IsIn("Wind"));
    Step(10);
    // `Hold` was left at once because of the waiting trigger, while `Angry` keeps `Strike` from
    // moving on.
    EXPECT_TRUE(animator.IsIn("Strike"));
    animator.SetBool("Angry", false);
    Step();
    EXPECT_TRUE(animator.IsIn("Move"));
    // Staying in `Hold` shows that the trigger was spent the first time.
    animator.Play("Hold");
    Step(5);
    EXPECT_TRUE(animator.IsIn("Hold"));

    // Switching the object off and on puts the animator back in its first state.
    root->SetActive(false);
    root->SetActive(true);
    EXPECT_TRUE(animator.IsIn("Move"));
}

TEST_F(AnimationTest, EventsFireOnceALoopAndOverridesStayWithTheirAnimator) {
    AddContent(
        "animations/base.yaml",
        "states: {Swing: {loop: true, Body.y: 1, events: {0: ClipListener.Hear(1), 0.5: ClipListener.Hear(2)}}}");
    Animator& other = Rig("controller: animations/base");
    other.OverrideClip("Swing", std::make_shared<AnimationClip>(Read<AnimationClip>("{length: 3, Arm.y: 9}")));
    EXPECT_EQ(other.ClipLength("Swing"), 3);
    EXPECT_FALSE(other.ClipLength("Missing"));

    // Both animators draw on the same base, so this one must show neither the other's override nor
    // lose the base's `Body.y`. `root` now means this rig.
    Rig("controller: {extends: animations/base, states: {Swing: {Body.x: 7}}}").AddClipEvent("Swing", 0.75f, "Hear", 3);
    Step(100);
    // The hundredth frame is at 1.65 seconds: one full loop with its three events, then the events
    // at 0 and 0.5 of the second, but not yet the one at 0.75.
    EXPECT_EQ(Heard(), (std::vector<float>{1, 2, 3, 1, 2}));
    EXPECT_EQ(Body(), Vec3(7, 1, 0));
    EXPECT_EQ(other.Object().Child("Arm")->LocalPosition().y, 9);
    EXPECT_EQ(other.Object().Child("Body")->LocalPosition().y, 0);
}

TEST_F(AnimationTest, ClipsReachSpritesAndTheInterface) {
    Rig("clip: {Body.sprite: [effects/glow, effects/ring], Body.color linear: ['#000000', '#ffffff']}");
    SceneObject& panel = Make(R"({Widget: {}, Group: {}, Image: {},
        Animator: {clip: {ease: linear, alpha: [1, 0], fill: [0, 1], y: [0, 100]}}})");
    // Forty-five frames after the start is 0.75 of each clip, so the falling `alpha` is at 0.25
    // and the second sprite shows.
    Step(46);
    const auto& sprite = root->Child("Body")->Require<SpriteRenderer>();
    EXPECT_EQ(sprite.sprite, LoadAsset<Sprite>("effects/ring"));
    EXPECT_NEAR(sprite.color.g, 0.75, 1e-3);
    EXPECT_NEAR(panel.Require<Group>().alpha, 0.25, 1e-3);
    EXPECT_NEAR(panel.Require<Image>().fillAmount, 0.75, 1e-3);
    EXPECT_NEAR(panel.Require<Widget>().AnchoredPosition().y, 75, 1e-2);
}

}  // namespace
