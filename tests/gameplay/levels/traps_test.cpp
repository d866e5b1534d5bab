/*
 * Places traps in the current room and times what they do to the hero. Place builds a trap from
 * YAML and starts a clock, the When helpers step the game until something happens and return the
 * time on that clock, and PutHero moves the hero into or out of reach. Times within a test
 * therefore count from the placing of the trap, not from the previous check. Placing another trap
 * starts the clock again.
 */
#include <list>

#include "data/app_data.h"
#include "engine/animation/animator.h"
#include "engine/physics/area_force.h"
#include "engine/physics/collider.h"
#include "engine/scene/time.h"
#include "foundation/pools/pool_manager.h"
#include "foundation/state/game_manager.h"
#include "foundation/state/global_proparty.h"
#include "gameplay/levels/level_manager.h"
#include "gameplay/weapons/bullet_pool.h"
#include "support/hero_test.h"

namespace Quorvan {
namespace {

// Tolerance for timed events. At sixty steps a second, 0.08 seconds is just under five steps.
constexpr float kFewFrames = 0.08f;

class TrapsTest : public HeroTest {
protected:
    TrapsTest() { Enter(); }

    /// Adds a trap to the room as a legend would, and starts the clock.
    SceneObject& Place(const std::string& trap, Vec2 at, const std::string& tuning = "") {
        // The tuning is pasted in as it is, after a comma. When it is empty the comma is left
        // trailing, which YAML allows inside braces.
        const std::string yaml = "{template: templates/traps/" + trap + ", position: [" + std::to_string(at.x) + ", " +
                                 std::to_string(at.y) + "], " + tuning + "}";
        // The trap becomes a child of the current room, so it shares the room's lifetime.
        placed = &templates.emplace_back(trap, Node::ParseYaml(yaml, trap))
                      .Instantiate({.parent = &LevelManager::Instance().sceneGoModel_cur->Object()});
        start = Time::Now();
        return *placed;
    }

    /// Steps until `condition` holds, and gives the scaled seconds since the trap was placed.
    float When(const std::function<bool()>& condition) {
        WaitUntil(condition, 20);
        return Time::Now() - start;
    }
    float WhenIn(const std::string& state) {
        return When([&] { return placed->Require<Animator>().IsIn(state); });
    }
    float WhenHurt() {
        // Health is read when the wait begins, so repeated calls each wait for a new wound.
        return When([hp = Hero().mHpNow] { return Hero().mHpNow < hp; });
    }
    void RunTo(float seconds) {
        When([&] { return Time::Now() - start >= seconds; });
    }

    // The velocity is replaced too, so without one given the hero starts from rest, however fast
    // he was moving.
    static void PutHero(Vec2 at, Vec2 velocity = {0, 0}) {
        Hero().Object().SetPosition2D(at);
        Hero().SetRigVelocity(velocity.x, velocity.y);
    }
    static int Wounds() { return Hero().HpMax - Hero().mHpNow; }

    // A list keeps its elements where they are when another trap is placed.
    std::list<ObjectTemplate> templates;
    Handle<SceneObject> placed;
    float start = 0;
};

TEST_F(TrapsTest, WindLiftsTheHeroFromItsWarningUntilTwoSecondsAfterItCloses) {
    // The wind opens at 1, closes at 3, stops pushing at 5 and warns again at 8. The hero is
    // already high up when it opens, so the lift begins during the warning.
    const AreaForce& wind = Place("wind", {Position().x, kFloor}).Require<AreaForce>();
    EXPECT_NEAR(WhenIn("Open"), 1, kFewFrames);
    EXPECT_GT(Position().y, kFloor + 5);
    EXPECT_NEAR(WhenIn("Close"), 3, kFewFrames);
    EXPECT_NEAR(When([&] { return !wind.Enabled(); }), 5, kFewFrames);
    EXPECT_NEAR(WhenIn("Warning"), 8, kFewFrames);
    EXPECT_LT(Position().y, kFloor + 1);
}

TEST_F(TrapsTest, SpikedBallHurtsKeepsItsSpeedAndBreaksFreeOfASurface) {
    SceneObject& ball =
        Place("spiked_ball", Position() + Vec2(0, 4), "rotation: -90, Orga_CircleSpikes: {moveSpeed: 6}");
    RigidBody& body = ball.Require<RigidBody>();
    WhenHurt();
    EXPECT_EQ(Wounds(), 2);
    // With the hero moved away, eight more seconds must leave the ball at its tuned speed of 6.
    PutHero({9, 1.8f});
    Wait(8);
    EXPECT_NEAR(glm::length(body.Velocity()), 6, 0.01f);

    // The ball is set just under the ceiling with almost no speed and a gravity that pulls it
    // upwards, so that it clings there. It has to push off straight down at exactly its tuned
    // speed.
    ball.SetPosition({-9, kCeiling - 0.8f, 0});
    body.SetVelocity({0.01f, 0});
    body.gravityScale = -0.05f;
    WaitUntil([&] { return body.Velocity() == Vec2(0, -6); }, 20);
}

TEST_F(TrapsTest, HammerWaitsForTheHeroThenThrowsHimUnhurtAndCyclesForGood) {
    PutHero({-9, 1.8f});
    SceneObject& hammer =
        Place("hammer", {kWall, 2},
              "rotation: [0, 180, 0], Orga_HitFly: {warningTime: 1.5, maxLengthIdle: 1, pushInterval: 2}");
    Animator& animator = hammer.Require<Animator>();
    const float push = animator.ClipLength("hitFly_Push").value();
    // Two seconds is longer than the warning of 1.5, so a hammer that did not wait for the hero
    // would have left its resting state by now.
    RunTo(2);
    EXPECT_TRUE(animator.IsIn("Stop"));

    PutHero({kWall - 4, 1.72f});
    // The hero steps in at 2, and the warning of 1.5 brings the push to 3.5.
    EXPECT_NEAR(WhenIn("hitFly_Push"), 3.5f, kFewFrames);
    EXPECT_LT(When([] { return Velocity().x < -15; }), 3.5f + push);
    // After the push come the idle of 1 and the way back, which takes as long as the push clip at
    // three tenths of its speed. A clip of 0.3 seconds would give 3.5 + 0.3 + 1 + 1 = 5.8, and the
    // next warning follows 2 later.
    const float backAt = 3.5f + push + 1 + push / 0.3f;
    EXPECT_NEAR(WhenIn("Stop"), backAt, kFewFrames);
    EXPECT_NEAR(WhenIn("hitFly_Warning"), backAt + 2, kFewFrames);
    EXPECT_EQ(Wounds(), 0);
}

TEST_F(TrapsTest, MagmaRisesAndSinksAndKillsEvenTheInvincible) {
    const SceneObject& magma = Place("magma", {-6, 1.5f});
    // Two samples at each level show that the magma pauses there: one unit up at 5.1 and 6.9, and
    // back where it was placed at 13.1 and 17.9. By 19 it is on its way up again.
    for (const auto& [seconds, y] : {std::pair(5.1f, 2.5f), {6.9f, 2.5f}, {13.1f, 1.5f}, {17.9f, 1.5f}}) {
        RunTo(seconds);
        EXPECT_NEAR(magma.Position().y, y, 0.01f) << seconds;
    }
    RunTo(19);
    EXPECT_GT(magma.Position().y, 1.7f);
    EXPECT_LE(magma.Require<Collider>().Bounds().min.y, kFloor) << "no gap opens under it";

    Hero().SetPlayerInvisible(50);
    PutHero({-6, 4});
    WaitUntil([] { return Hero().playerState == PlayerManager::PlayerState::Dead; }, 1);
}

TEST_F(TrapsTest, SpikesWarnBeforeTheyHurtAndRepeatOnlyWhenToldTo) {
    // Left without its closing brace so that the second trap can add a field.
    const std::string timing = "Orga_Spikes: {warningTime: 1, continueTime: 1, interval: 2, hurNum: 3";
    Place("spikes", {Position().x, kFloor}, timing + "}");
    EXPECT_NEAR(WhenHurt(), 1.08f, kFewFrames);
    // One round is a warning of 1, a strike of 1 and an interval of 2, so the second wound comes
    // about 4 seconds after the first. Two wounds of 3 make 6.
    EXPECT_NEAR(WhenHurt(), 5.1f, kFewFrames);
    EXPECT_EQ(Wounds(), 6);

    placed->Destroy();
    // Wounds are measured from full health, so refilling it starts the count at zero.
    Hero().SetPlayerHpFull();
    Wait(2);
    Place("spikes", {Position().x, kFloor}, timing + ", isIntervalTrigger: false}");
    // By 7 a repeating trap would have struck again, at about 5.1. Lifting the hero off and
    // letting him fall back then has to set off another strike.
    RunTo(7);
    EXPECT_EQ(Wounds(), 3);
    PutHero(Position() + Vec2(0, 6));
    WhenHurt();
}

TEST_F(TrapsTest, TurretFiresInBurstsOrWithoutPause) {
    const auto shotTimes = [&](const std::string& more) {
        Place(
            "turret", {-kWall, 5},
            "Orga_bulletTower: {shootingInterval: 0.4, shootingTime: 1, restInterval: 2, bulletSpeed: 3" + more + "}");
        BulletPool& pool = PoolManager::GetPool<BulletPool>();
        std::vector<int> tenths;
        // A rise in the number of flying bullets is a shot. The old count is replaced at each
        // step, so a bullet that has gone lowers the mark and does not hide a later shot.
        for (int flying = pool.GetUnitRunNowCount(10); Time::Now() - start < 5.8f; Step()) {
            const int now = pool.GetUnitRunNowCount(10);
            if (now > std::exchange(flying, now)) tenths.push_back(static_cast<int>((Time::Now() - start) * 10));
        }
        placed->Destroy();
        // This leaves the last bullets time to go before another turret is placed.
        Wait(8);
        return tenths;
    };
    EXPECT_EQ(shotTimes(""), (std::vector{15, 19, 56}));
    // Shots 0.4 apart from about 1.5 put the eleventh at 5.5 and the twelfth at 5.9, after the
    // count has stopped at 5.8.
    EXPECT_EQ(shotTimes(", isContinueShooting: true").size(), 11u);

    Place("turret", {-kWall, 2});
    WhenHurt();
    EXPECT_EQ(Wounds(), 2);
}

TEST_F(TrapsTest, FadingPlatformWaitsForALandingThenDropsTheHeroAndReturns) {
    const SceneObject& platform =
        Place("fading_platform", {5, 6}, "Orga_FadePlatform: {showTime: 2, isTouchStart: true}");
    const Collider& slab = *platform.GetInChildren<Collider>();
    RunTo(4);
    // Landing at 4 starts the cycle. The slab gives way 3 seconds later, is solid again at 9 and
    // goes once more at 12, this time without a new landing.
    PutHero({5, 7.11f});
    EXPECT_NEAR(When([] { return Position().y < 7.09f; }), 7, 2 * kFewFrames);
    EXPECT_NEAR(When([&] { return slab.Enabled(); }), 9, 2 * kFewFrames);
    EXPECT_NEAR(When([&] { return !slab.Enabled(); }), 12, 2 * kFewFrames);
}

TEST_F(TrapsTest, TravellingPlatformCarriesTheHeroWhoOutlivesItsRoom) {
    // The far stop is given relative to the start: (-6, 8) plus (9, -3) is (3, 5).
    SceneObject& platform =
        *Place("travelling_platform", {-6, 8},
               "override: {To: {position: [9, -3]}, Platform: {Orga_MovePlatform: {isTouchMove: true}}}")
             .Child("Platform");
    RunTo(1);
    EXPECT_EQ(platform.Position2D(), Vec2(-6, 8));

    PutHero({-6, 9.2f});
    // The ride goes out and back. At both ends he has to stand 1.1 above the platform's middle,
    // which fails if he slides or is left behind.
    for (const Vec2& stop : {Vec2(3, 5), Vec2(-6, 8)}) {
        When([&] { return glm::distance(platform.Position2D(), stop) < 0.23f; });
        EXPECT_NEAR(glm::distance(Position(), platform.Position2D() + Vec2(0, 1.1f)), 0, 0.06f);
        EXPECT_TRUE(Hero().isOnPlane);
    }
    const Vec2 resting = platform.Position2D();
    // Jumping off hands him back to the scene's own parent. The platform stays near its stop at
    // first and then sets off without him.
    Press("a");
    Wait(0.3);
    EXPECT_EQ(Hero().Object().Parent(), GlobalProparty::Scene_GoPar);
    EXPECT_LT(glm::distance(platform.Position2D(), resting), 0.05f);
    Wait(1);
    EXPECT_GT(platform.Position().x, resting.x + 1);

    PutHero(platform.Position2D() + Vec2(0.5f, 1.2f));
    WaitUntil([&] { return Hero().Object().Parent() == &platform; }, 1);
    // The level flow lets the room go, as a jump to another level does, while he rides.
    const Handle<PlayerManager> hero = &Hero();
    const Handle<SceneObject> room = &LevelManager::Instance().sceneGoModel_cur->Object();
    LevelManager::Instance().Jump2ChooseLevel(AppData::Instance().enemyLevel);
    Wait(0.1);
    // He is still a child of the platform, so the room's end would take him along unless he is
    // moved out first.
    ASSERT_EQ(Hero().Object().Parent(), &platform);
    WaitUntil([&] { return !room; }, 2);
    ASSERT_TRUE(hero);
    EXPECT_TRUE(hero->IsRunning());
    EXPECT_EQ(hero->Object().Parent(), GlobalProparty::Scene_GoPar);
    WaitUntil([] { return GameManager::IsGameFight() && LevelManager::Instance().sceneGoModel_cur; }, 5);
    Wait(3);
    Press("a");
    WaitUntil([] { return Velocity().y > 5; }, 1);
}

TEST_F(TrapsTest, TurningPlatformPaysItsHalfTurnsAndIsGroundAgainAfterwards) {
    const SceneObject& platform = Place("turning_platform", {-4, 8}, "Orga_Rotate: {rotateTime: 2}");
    // Comparing directions avoids the ambiguity of angles, since 0 and 360 degrees are the same
    // pose.
    const auto isAt = [&](float degrees) {
        return glm::distance(platform.Right(), Turned(Vec3(1, 0, 0), degrees)) < 1e-4f;
    };
    PutHero({-4, 9.21f});
    EXPECT_NEAR(When([&] { return !isAt(0); }), 1.05f, kFewFrames);
    EXPECT_LT(platform.Right().y, 0) << "it turns clockwise";
    // He is taken off as the turn begins. The half turn already earned must still be completed, 2
    // seconds after its start.
    PutHero({6, 1.8f});
    EXPECT_NEAR(When([&] { return isAt(180); }), 3.05f, kFewFrames);

    Step(2);
    // Dropped on the platform after its half turn, he has to find plain ground there, neither a
    // wall nor a wound.
    PutHero({-4, 10});
    Wait(0.7);
    EXPECT_NEAR(Position().y, 9.2f, 0.03f);
    EXPECT_TRUE(Hero().isOnPlane);
    EXPECT_FALSE(Hero().isOnWall);
    EXPECT_EQ(Wounds(), 0);
    PutHero({-1, 9.5f});
    WhenHurt();
    EXPECT_EQ(Wounds(), 2);

    // It turns too slowly to tip him off while he earns three half turns.
    placed->Destroy();
    const SceneObject& slow =
        Place("turning_platform", {4, 14}, "Orga_Rotate: {stayTime: 0.05, rotateTime: 4, isReverse: true}");
    PutHero({4, 15.21f});
    RunTo(0.24f);
    PutHero({-8, 1.8f});
    // Three half turns of 4 seconds, begun at about 0.05, end shortly after 12. At 11 the third is
    // under way, and at 14 the platform rests after 540 degrees, which reads as 180. Two half
    // turns would read as 0, and a fourth would still be turning.
    RunTo(11);
    EXPECT_LT(slow.Euler().z, 179);
    RunTo(14);
    EXPECT_NEAR(slow.Euler().z, 180, 0.01f);
}

TEST_F(TrapsTest, SpringThrowsHigherThanAHopAndPlaysOnlyForALanding) {
    Animator& spring = Place("spring", {5, kFloor + 0.8f}).Require<Animator>();
    // Running into the side throws him back without playing the animation. The extra step gives
    // the animator a frame in which it could have started.
    PutHero({3.2f, 1.72f}, {8, 0});
    When([] { return Velocity().x < -5; });
    Step();
    EXPECT_TRUE(spring.IsIn("Rest"));

    PutHero({5, 4.5f});
    WhenIn("orga_SpringPlay");
    // The velocity turning downwards marks the top of the throw.
    When([] { return Velocity().y < 0; });
    EXPECT_GT(Position().y, 7);
}

}  // namespace
}  // namespace Quorvan
