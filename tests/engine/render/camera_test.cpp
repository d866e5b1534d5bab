/*
 * Builds a hero, a camera that follows it and an impulse source, then moves the hero and compares
 * where the camera's centre ends up. The conversions between world, viewport and screen are
 * checked with the camera placed by hand. Expected positions follow from the half size of 4.5 by 8
 * and the dead zone, a fifth of it.
 */
#include "engine/render/camera.h"

#include "engine/platform/screen.h"
#include "engine/render/follow_camera.h"
#include "engine/scene/time.h"
#include "support/engine_test.h"

namespace engine {
namespace {

testing::AssertionResult Near(Vec2 seen, Vec2 wanted) {
    if (glm::distance(seen, wanted) < 0.02f) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "at " << seen.x << ", " << seen.y << ", not " << wanted.x << ", " << wanted.y;
}

/// A view 9 by 16 units whose dead zone reaches 0.9 sideways and 1.6 up and down.
class CameraTest : public EngineTest {
protected:
    CameraTest() { Step(); }

    Vec2 Centre() const { return follow.Object().Position2D(); }
    void MoveHero(Vec2 position) {
        hero.SetPosition2D(position);
        // Two seconds let the damped camera settle, so tests can compare resting positions.
        Wait(2);
    }

    SceneObject& rig = Make(R"(
        children:
          - {name: Hero}
          - Camera: {halfHeight: 8, minHalfWidth: 4.5}
            FollowCamera: {target: Hero, deadZone: 0.2, damping: 0.1}
            ImpulseSource: {signal: {amplitude: 1}, envelope: {sustain: 0.1, decay: 0.2}})");
    SceneObject& hero = *rig.Child("Hero");
    FollowCamera& follow = *rig.GetInChildren<FollowCamera>();
    Camera& camera = *rig.GetInChildren<Camera>();
};

TEST_F(CameraTest, ConvertsBothWaysAndGrowsTallerOnANarrowScreen) {
    Make("Camera: {depth: 1}");
    // The second camera, at depth 1, does not take over as the main one.
    EXPECT_EQ(Camera::Main(), &camera);

    camera.Object().SetPosition({10, 20, -10});
    // The view spans 4.5 to each side and 8 up and down, so from (10, 20) its bottom right corner
    // is (14.5, 12).
    EXPECT_TRUE(Near(camera.WorldToViewport({14.5f, 12, 0}), {1, 0}));
    EXPECT_TRUE(Near(camera.WorldToScreen({10, 28, 0}), {270, 960}));
    camera.Object().SetEuler({0, 0, 30});
    EXPECT_TRUE(Near(camera.WorldToScreen(camera.ScreenToWorld({100, 700})), {100, 700}));

    // At this shape a half height of 8 would give a half width of 3.4, below the minimum of 4.5,
    // so the height grows: 4.5 * 1260 / 540 = 10.5.
    Screen::Get().SetWindowSize({540, 1260});
    EXPECT_TRUE(Near(camera.HalfSize(), {4.5f, 10.5f}));
    Screen::Get().SetWindowSize({720, 960});
    EXPECT_TRUE(Near(camera.HalfSize(), {6, 8}));
}

TEST_F(CameraTest, FollowsOnlyBeyondTheDeadZoneAndCutsToATeleport) {
    MoveHero({0.8f, -1.5f});
    EXPECT_TRUE(Near(Centre(), {0, 0}));
    // The centre stops where the hero sits on the dead zone's edge: 3 - 0.9 = 2.1 and -4 + 1.6 =
    // -2.4.
    MoveHero({3, -4});
    EXPECT_TRUE(Near(Centre(), {2.1f, -2.4f}));
    follow.offset = {2, 0, 0};
    Wait(2);
    EXPECT_TRUE(Near(Centre(), {4.1f, -2.4f}));

    hero.SetPosition({100, 50, 0});
    Step();
    // A jump this long ignores damping and dead zone: one step lands on the hero plus the offset
    // of 2.
    EXPECT_TRUE(Near(Centre(), {102, 50}));
}

TEST_F(CameraTest, LooksAheadOfAMovingTarget) {
    follow.lookAheadTime = 0.5f;
    for (int frame = 0; frame < 60; ++frame) {
        hero.Move({6 * kFrame, 0, 0});
        Step();
    }
    EXPECT_GT(Centre().x, hero.Position().x + 1);
}

TEST_F(CameraTest, KeepsTheViewInsideItsOutline) {
    const std::vector<Vec2> box{{0, 0}, {20, 0}, {20, 40}, {0, 40}};
    const std::vector<Vec2> narrow{{0, 0}, {6, 0}, {6, 40}, {0, 40}};
    const std::vector<Vec2> elbow{{0, 0}, {40, 0}, {40, 20}, {12, 20}, {12, 60}, {0, 60}};
    const struct {
        std::vector<Vec2> outline;
        // The centre keeps half a view from the outline: 40 - 8 = 32 in the box, 12 - 4.5 = 7.5 in
        // the elbow's upright arm. An outline narrower than the view centres it, here at 3, and an
        // empty one lifts the limit.
        Vec2 hero, centre;
    } cases[] = {
        {box, {1, 1}, {4.5f, 8}},      {box, {10, 39}, {10, 32}},   {narrow, {1, 20}, {3, 20}},
        {elbow, {11, 45}, {7.5f, 45}}, {elbow, {30, 19}, {30, 12}}, {{}, {-50, -50}, {-50, -50}},
    };
    for (const auto& [outline, position, centre] : cases) {
        follow.Confine(outline);
        MoveHero(position);
        EXPECT_TRUE(Near(Centre(), centre));
    }
}

TEST_F(CameraTest, AnImpulsePlaysOutEvenWhileTheGameIsStopped) {
    Time::SetScale(0);
    rig.GetInChildren<ImpulseSource>()->Emit({0, 0, 0}, {0, -1, 0});
    Step();
    EXPECT_TRUE(Near(Centre(), {0, -1}));
    // Sustain and decay add up to 0.3 seconds, so the impulse is over by now, provided it runs on
    // time that the zero scale does not stop.
    Wait(0.4f);
    EXPECT_TRUE(Near(Centre(), {0, 0}));
    EXPECT_EQ(follow.ImpulseCount(), 0u);
}

}  // namespace
}  // namespace engine
