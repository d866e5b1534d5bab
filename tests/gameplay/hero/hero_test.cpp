/*
 * Plays the hero with simulated key presses and checks how he moves, what he holds, how he is
 * hurt, dies and is revived, and where his head looks. Tests enter a room, press or tap, let
 * frames or seconds pass, and then read his state through Hero(). Movement checks compare speeds
 * and positions within tolerances, while several waits end just before and just after the moment a
 * timer should run out. Death stops the time scale, so a test that has to wait after it sets time
 * running again or revives him.
 */
#include "support/hero_test.h"

#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/time.h"
#include "foundation/time/time_scale_mgr.h"
#include "gameplay/hero/player_ani.h"
#include "gameplay/weapons/gun.h"
#include "gameplay/weapons/player_sword.h"

namespace Quorvan {
namespace {

using PlayerState = PlayerManager::PlayerState;

class HeroPlay : public HeroTest {
protected:
    static bool IsPosed(const char* state) { return Hero().ani->m_ani->IsIn(state, 0); }

    // Judged by which sprites are enabled: an empty string means neither, and gunsword would mean
    // both at once.
    static std::string InHand() {
        return std::string(Hero().gun_now->sprite->Enabled() ? "gun" : "") +
               (Hero().sword_now->sprite->Enabled() ? "sword" : "");
    }

    /// What he holds in the air, on the ground, on a wall and on the ceiling.
    std::vector<std::string> WeaponsByPose() {
        std::vector<std::string> held;
        Press("d");
        Wait(0.2);
        held.push_back(InHand());
        WaitUntil([] { return Hero().isOnPlane; });
        Wait(0.2);
        held.push_back(InHand());
        ClingToLeftWall();
        Wait(0.2);
        held.push_back(InHand());
        Press("d");
        // Placed just below the ceiling right after a press, he is still rising and so reaches it.
        Hero().Object().SetPosition({0, kCeiling - 1.5f, 0});
        WaitUntil([] { return Hero().IsOnTop(); });
        Wait(0.2);
        held.push_back(InHand());
        return held;
    }
};

TEST_F(HeroPlay, AHopRisesAboutTwoUnitsAndHeStopsSoonAfterLanding) {
    Enter();
    const Vec2 start = Position();
    Tap("btn_left");
    EXPECT_EQ(Hero().Dir(), ItemDir::Left);
    EXPECT_TRUE(IsPosed("Jump_F"));
    float highest = 0;
    WaitUntil([&] {
        // The condition runs on each check of the wait, so it doubles as the place where the peak
        // height is recorded.
        highest = std::max(highest, Position().y - start.y);
        return Hero().isOnPlane;
    });
    const float landedAt = Position().x;
    Wait(0.5);
    EXPECT_NEAR(highest, 2, 0.25);
    EXPECT_NEAR(start.x - landedAt, 6, 0.6);
    EXPECT_LT(landedAt - Position().x, 0.6);
    EXPECT_NEAR(glm::length(Velocity()), 0, 0.01);
    EXPECT_TRUE(IsPosed("Idle"));
}

TEST_F(HeroPlay, OneSideHasToWaitButAlternatingSidesClimbs) {
    Enter();
    Press("d");
    Step(4);
    const float rising = Velocity().y;
    Press("d");
    EXPECT_LT(Velocity().y, rising);
    Press("a");
    EXPECT_GT(Velocity().y, rising);

    // Measured from here. The loop opens with d because the last press was a; two presses of one
    // side in a row would break the climb.
    const Vec2 start = Position();
    for (int i = 0; i < 6; ++i) {
        Wait(0.2);
        Press(i % 2 == 0 ? "d" : "a");
    }
    EXPECT_GT(Position().y - start.y, 8);
    EXPECT_NEAR(Position().x, start.x, 1);
}

TEST_F(HeroPlay, HeSlidesSmoothlyDownAWallFasterWithAButtonHeldAndStepsOffAtItsFoot) {
    Enter();
    ClingToLeftWall();
    EXPECT_EQ(Hero().Dir(), ItemDir::Right);
    Wait(1);
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        // The slide has had a second to settle, so each of the 60 frames must show the same pose
        // and a fall of about 2 units per second, without a hitch.
        ASSERT_TRUE(Hero().isOnWall && IsPosed("Falling_Wall"));
        ASSERT_NEAR(Velocity().y, -2, 0.3);
    }

    Do("key a down");  // Towards the wall, which keeps him on it.
    Wait(0.6);
    EXPECT_TRUE(Hero().isOnWall);
    EXPECT_LT(Velocity().y, -4);
    Do("key a up");
    Wait(0.5);
    EXPECT_NEAR(Velocity().y, -2, 0.3);

    WaitUntil([] { return Hero().isOnPlane; });
    Wait(0.5);
    EXPECT_FALSE(Hero().isOnWall);
    EXPECT_TRUE(IsPosed("Idle"));
    EXPECT_EQ(InHand(), "gun");
    Press("a");
    Wait(0.1);
    EXPECT_GT(Position().y, kFloor + 0.9f) << "he can hop up from the foot of the wall";
}

TEST_F(HeroPlay, ACeilingHoldsHimHalfASecondAfterEachHop) {
    Enter();
    Hero().Object().SetPosition({-4, kCeiling - 1.5f, 0});
    Press("d");
    WaitUntil([] { return Hero().IsOnTop(); });
    const Vec2 stuck = Position();
    for (int hop = 0; hop < 3; ++hop) {
        // 0.35 is inside the half second a hop holds him for, so three hops keep him up although
        // they take 1.05 seconds together. The 0.8 after the last one is past it, and he drops.
        Wait(0.35);
        Press("d");
        ASSERT_TRUE(Hero().IsOnTop() && IsPosed("Top_F"));
    }
    EXPECT_GT(Position().x, stuck.x + 2);
    EXPECT_NEAR(Position().y, stuck.y, 0.05);
    Wait(0.8);
    EXPECT_LT(Position().y, stuck.y - 0.5f);
    EXPECT_TRUE(IsPosed("FallingSky"));
}

TEST_F(HeroPlay, HeLetsGoOfAWallThatIsGoneAndOnEnteringALevel) {
    Enter();
    ClingToLeftWall();
    Hero().MOnWall_go()->Destroy();
    Step(2);
    EXPECT_FALSE(Hero().isOnWall);
    Wait(0.2);
    Press("d");
    EXPECT_GT(Velocity().y, 5);

    WaitUntil([] { return Hero().isOnPlane; });
    Hero().Object().SetPosition({kWall - 2, 14, 0});
    Press("d");
    WaitUntil([] { return Hero().isOnWall; });
    Hero().ReachInSceneInitInfo({0, 5});
    // Read with no step in between: the call itself has to end the cling.
    EXPECT_FALSE(Hero().isOnWall);
}

TEST_F(HeroPlay, WithTheGunAloneHeIsEmptyHandedInTheAir) {
    Enter(FightMode::仅远程);
    EXPECT_EQ(WeaponsByPose(), (std::vector<std::string>{"", "gun", "gun", "gun"}));
}

TEST_F(HeroPlay, WithBothWeaponsHeHoldsTheSwordInTheAir) {
    Enter(FightMode::远近战);
    EXPECT_EQ(WeaponsByPose(), (std::vector<std::string>{"sword", "gun", "gun", "gun"}));
}

TEST_F(HeroPlay, WithTheSwordAloneHeAlwaysHoldsIt) {
    Enter(FightMode::仅近战);
    EXPECT_EQ(WeaponsByPose(), (std::vector<std::string>{"sword", "sword", "sword", "sword"}));
}

TEST_F(HeroPlay, AHurtMakesHimInvincibleForASecondAndLowHitPointsKeepTheWarningUp) {
    Enter();
    Hero().SetPlayerHpNow2MaxNum(10, false);
    Hero().Hurt(3, nullptr);
    Hero().Hurt(3, nullptr);
    EXPECT_EQ(Hero().mHpNow, 7);
    EXPECT_TRUE(HasDialog("NearDeathDlg"));
    Wait(0.9);
    EXPECT_EQ(Hero().playerState, PlayerState::Invincible);
    Wait(2);
    EXPECT_EQ(Hero().playerState, PlayerState::Live);
    EXPECT_EQ(Hero().gun_now->sprite->color, Color::White());
    EXPECT_FALSE(HasDialog("NearDeathDlg"));

    Hero().Hurt(4, nullptr);
    Wait(3);
    // With 3 of 10 left the warning outlasts the hurt; at 7 it went away.
    EXPECT_TRUE(HasDialog("NearDeathDlg"));
    Hero().SetPlayerHpNowNum(100, true);
    Wait(1);
    EXPECT_EQ(Hero().mHpNow, 10);
    EXPECT_FALSE(HasDialog("NearDeathDlg"));

    Hero().froceLive = true;
    Hero().Hurt(100, nullptr, true);
    EXPECT_EQ(Hero().mHpNow, 0);
    EXPECT_TRUE(GameManager::IsGameFight());
}

TEST_F(HeroPlay, OnceDeadHeStaysDeadUntilRevived) {
    Enter();
    Hero().Hurt(1, nullptr);  // Still blinking when the killing hit lands.
    Step(3);
    // The last argument gets the hit past the invincibility that the hurt three steps earlier gave
    // him.
    Hero().Hurt(100, nullptr, true);
    Hero().Hurt(100, nullptr, true);
    Step();
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(HasDialog("PlayerDeadDlg"));
    // Death set the scale to 0. With time running again the first hurt's blink would end within
    // these 1.5 seconds, and that must not turn Dead into Live.
    Time::SetScale(1);
    Wait(1.5);
    EXPECT_EQ(Hero().playerState, PlayerState::Dead);

    Hero().Rest2Live_GameLayer();
    WaitUntil(GameManager::IsGameFight);
    EXPECT_EQ(Hero().mHpNow, Hero().HpMax);
    EXPECT_EQ(Hero().mRig->type, BodyType::Dynamic);
    Wait(1.8);
    // Revival gives about two seconds of invincibility, twice that of a hurt: still on at 1.8,
    // over at 2.2.
    EXPECT_EQ(Hero().playerState, PlayerState::Invincible);
    Wait(0.4);
    EXPECT_EQ(Hero().playerState, PlayerState::Live);
}

TEST_F(HeroPlay, AHitStopThatEndsWhileHeIsBeingRevivedLeavesTheGameRunning) {
    Enter();
    Hero().Hurt(100, nullptr, true);
    Step();
    Hero().Rest2Live_GameLayer();
    // His sword still strikes under the fade, while the run counts as lost.
    TimeScaleMgr::BottomFrame(BottomFrameWeight::Low, 0.2f, 0.05f);
    WaitUntil(GameManager::IsGameFight);
    Wait(0.5);
    // The hit stop began while time stood still for his death, and its end must not bring that 0
    // back.
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(HeroPlay, APortalMoveReplacesTheOneThatIsRunning) {
    Enter();
    SceneObject& portal = SceneObject::Create("Portal");
    portal.SetPosition({3, 6, 0});
    std::string arrivals;
    Hero().SetPlayerRigType(BodyType::Static);
    Hero().ShowPlayerGetOutFromPortal(&portal, &portal, [&] { arrivals += "out"; });
    Wait(0.2);
    Hero().ShowPlayerGoInPortal(&portal, [&] { arrivals += "in"; });
    Wait(1);
    // Had the first move not been dropped, its callback would have added out as well. He ends at
    // scale zero, gone into the portal.
    EXPECT_EQ(arrivals, "in");
    EXPECT_EQ(Hero().mRig->type, BodyType::Static);
    EXPECT_EQ(Hero().Object().LocalScale(), Vec3(0));
}

TEST_F(HeroPlay, TheSwordIsUnlockedFromChapterOneLevelThreeButNotByATraining) {
    Enter();
    const struct {
        FightMode from;
        int chapter, level;
        bool unlocks;
    } cases[] = {
        {FightMode::仅远程, 0, 3, false}, {FightMode::仅远程, 1, 2, false},    {FightMode::仅远程, 1, 3, true},
        {FightMode::仅远程, 2, 1, true},  {FightMode::仅远程, 1010, 5, false}, {FightMode::仅近战, 0, 1, true},
    };
    for (const auto& row : cases) {
        // Set anew for each row, since a row that unlocks the sword may leave the mode changed for
        // the next.
        AppData::Instance().fightMode = row.from;
        Hero().ChangeBothAtkFightMode(row.chapter, row.level);
        EXPECT_EQ(GameManager::IsBothAtkMode(), row.unlocks) << row.chapter << "-" << row.level;
    }
    Wait(0.5);
    EXPECT_TRUE(Shows("Initiate melee attacks"));
}

TEST_F(HeroPlay, HisHeadFollowsTheTargetWithinItsLimitsOnEitherSide) {
    Enter();
    Dummy({0, 0});
    SceneObject& target = EnemyManager::Instance().list_EnemyItems.back()->Object();
    const float highest = Hero().limitEuler_head.y;
    for (const float side : {1.f, -1.f}) {
        for (const auto& [elevation, expected] : {std::pair{10.f, 10.f}, {70.f, highest}}) {
            // Side -1 mirrors the target to his left: 5 units at 10 degrees is about (4.92, 0.87),
            // which becomes (-4.92, 0.87). Mirroring the head's direction in the same way gives 10
            // again, so one expected value serves both sides. At 70 degrees the head stops at its
            // limit.
            target.SetPosition2D(Position() + Turned(Vec2(5, 0), elevation) * Vec2(side, 1));
            Wait(0.3);
            EXPECT_NEAR(AngleOf(ToVec2(Hero().trs_head->Right()) * Vec2(side, 1)), expected, 1) << side;
            // Facing left must not be a half turn that leaves the head upside down.
            EXPECT_GT(Hero().trs_head->WorldPlacement().axes[1].y, 0) << "his ears point up";
        }
    }
}

}  // namespace
}  // namespace Quorvan
