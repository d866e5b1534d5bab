/*
 * Plays real fights in the test room and judges enemies by what a player would meet: warnings,
 * hits, knockback, death, rewards and victory. A test calls Enter with its spawners, takes the
 * enemy from NextEnemy, then acts on it through Hurt or Kill and advances frames before reading
 * the outcome. Variants of an enemy are added as content before Enter, which launches the game.
 * Two suites are parameterised, one over the kinds of enemy and one over the moment a bomb is
 * killed.
 */
#include "enemy_room.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/time.h"
#include "gameplay/enemies/enemy_attack_range.h"
#include "gameplay/enemies/enemy_bullet.h"
#include "gameplay/enemies/enemy_creator_item.h"
#include "gameplay/enemies/enemy_gun.h"
#include "gameplay/enemies/simple_bat_boss_ai.h"
#include "gameplay/enemies/simple_long_atk_ai.h"
#include "gameplay/levels/effects/ani_reward_item.h"

namespace Quorvan {
namespace {

// Tests just the enemy's centre, with a circle of 0.02, so a body that touches or slightly
// overlaps a wall does not count.
bool IsInRock(const EnemyPoolItem& enemy) {
    return !Physics::OverlapCircle(enemy.Object().Position2D(), 0.02f, LayerMask::Named("SceneGoBoder")).empty();
}

class EachEnemyTest : public EnemyRoomTest, public testing::WithParamInterface<const char*> {
protected:
    /// A telegraph or a charging gun shows.
    static bool IsWarning(const EnemyPoolItem& enemy) {
        // Kinds differ in what they carry, so both the charge and the telegraph may be null.
        const SceneObject* charge = enemy.Object().Descendant("Charge");
        const auto* telegraph = enemy.Object().GetInChildren<EnemyAttackRange>();
        return (telegraph && telegraph->isRangeShow) || (charge && charge->IsActive());
    }
};

TEST_P(EachEnemyTest, WarnsAndThenHurtsAHeroWhoStandsStill) {
    Enter({Spawner(1, GetParam())});
    // A handle, because the enemy may be gone before the wait ends; it then tests false and
    // warning time is no longer added.
    const Handle enemy = &NextEnemy();
    float warned = 0;
    WaitUntil(
        [&] {
            if (enemy && IsWarning(*enemy)) warned += Time::Delta();
            return Hero().mHpNow < kHeroHp;
        },
        90);
    // The warning time is the sum over all frames up to the first loss of health, not one unbroken
    // stretch.
    EXPECT_GE(warned, 0.5f);
}

TEST_P(EachEnemyTest, IsKnockedBackKeepsOutOfTheRockAndDiesForGold) {
    Enter({Spawner(1, GetParam())});
    const Handle enemy = &NextEnemy();
    Step();
    const float before = enemy->Object().Position().x;
    // No damage is dealt, yet the default push towards +x has to move the enemy.
    enemy->Hurt(Shot(0));
    Step();
    EXPECT_GT(enemy->Object().Position().x, before);

    // Shoved one way for a while and then another, so that it is driven into walls and corners.
    RandomStream random(1);
    // Rounds last 250 frames. The first 150 carry a hit every 6 frames, 25 in all, in one random
    // direction; during the other 100 the enemy moves by itself. The fixed seed repeats the same
    // directions in each run.
    Vec2 push{0, 0};
    for (int frame = 0; frame < 1500 && EnemyManager::IsEnemyItemValid(enemy); ++frame) {
        if (frame % 250 == 0) push = Turned(Vec2(1, 0), random.Float(0, 360));
        if (frame % 250 < 150 && frame % 6 == 0) enemy->Hurt(Shot(0, push * 3.f));
        Step();
        ASSERT_FALSE(IsInRock(*enemy)) << "frame " << frame;
    }

    Kill(*enemy);
    WaitUntil([&] { return !enemy; }, 3);
    EXPECT_FALSE(Active<AniRewardItem>().empty());
    EXPECT_TRUE(Active<EnemyAttackRange>().empty());
    // The room held this one enemy, so its death alone must win the game.
    EXPECT_TRUE(GameManager::IsGameVictory());
}

// The names are template files under templates/enemies. They also become the test names, so they
// must be unique and contain only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, EachEnemyTest,
                         testing::Values("bat_clear", "bat_blue", "daPao_clear", "daPao_blue", "daPao_purple",
                                         "eMo_clear", "guoKui", "ziBao_clear", "boss_1", "boss_2", "boss_3", "boss_4",
                                         "boss_5"),
                         [](const auto& kind) { return kind.param; });

using EnemyTest = EnemyRoomTest;

TEST_F(EnemyTest, ArmourDecidesWhatAHitDoes) {
    Enter({Spawner(1, "guoKui")});
    EnemyPoolItem& enemy = NextEnemy();
    Step();
    struct Case {
        EnemyState state;
        PlayerWeaponType weapon;
        int damage;
        bool repelled;
    };
    // Nothing steps between the rows, so a Repelled move state would carry over into later ones;
    // the row that repels therefore has to stay last.
    for (const Case& row : {Case{EnemyState::Matchless, PlayerWeaponType::UZI, 0, false},
                            Case{EnemyState::SuperArmor, PlayerWeaponType::UZI, 2, false},
                            Case{EnemyState::NormalLive, PlayerWeaponType::Skill_RotateAround, 2, false},
                            Case{EnemyState::FakeSuperArmor_0, PlayerWeaponType::UZI, 2, true}}) {
        const int before = enemy.enemyInfo_Dynamic.hpNum;
        enemy.enemyState = row.state;
        enemy.Hurt({row.weapon, 2, false, {1, 0}, 1, 1});
        EXPECT_EQ(before - enemy.enemyInfo_Dynamic.hpNum, row.damage);
        EXPECT_EQ(enemy.enemyMoveState == EnemyMoveState::Repelled, row.repelled);
    }
}

TEST_F(EnemyTest, AHitBeforeItsStartCountsAndItDiesOnlyOnce) {
    Enter({Spawner(1, "daPao_clear", "inventoryNum_Max: 2, maxLimitNum: 1")});
    int deaths = 0;
    // The callback runs while the spawner creates the unit, so the hit of 5 lands before the
    // enemy's first frame. Its start must not refill the health afterwards.
    Active<EnemyCreatorItem>().front()->handler_OnCreateEnemy.Add([&](EnemyPoolItem& unit) {
        unit.handler_dead.Add([&] { ++deaths; });
        unit.Hurt(Shot(5));
    });
    EnemyPoolItem& enemy = NextEnemy();
    Step(2);
    const int rowHp = LevelManager::Instance().enemyDataConfigInfo_cur.hpNum;
    // Full health is the row's value times the enemy's own factor, cut to a whole number.
    EXPECT_EQ(enemy.enemyInfo_Dynamic.hpNum, static_cast<int>(enemy.correct_hpNum * rowHp) - 5);
    Kill(enemy);
    // No frame passes between the two kills, so the second meets an enemy that is already dying.
    // Neither it nor the direct call may report the death again or take a second unit from the
    // stock of 2.
    Kill(enemy);
    enemy.Do_Die_After();
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(EnemiesLeft(), 1);
}

TEST_F(EnemyTest, AreaDamageSkipsTheDestroyedAndKillingAllClearsTheRoom) {
    Enter({Spawner(1, "guoKui", "inventoryNum_Max: 4, maxLimitNum: 4, intervalDelay: [0.1, 0.1]")});
    WaitUntil([] { return EnemiesAlive() == 4; });
    // A copy, since the manager's own list changes as enemies die.
    const auto enemies = EnemyManager::Instance().list_EnemyItems;
    // About 11.4 away from the strike at (2, 5), or 130 squared. The enemy must go unhurt, which
    // fits 36 being a squared range, a reach of 6.
    enemies[0]->Object().SetPosition({-7, 12, 0});
    enemies[1]->Do_Die_After();
    Step();
    // Puts the destroyed enemy back in the list, so that the area attack has to step over a dead
    // entry to reach the ones after it.
    EnemyManager::Instance().list_EnemyItems.push_back(enemies[1]);
    EnemyManager::Instance().AtkRangeEnemy({2, 5, 0}, 36, Shot(7));
    EXPECT_EQ(enemies[0]->GetHpPercent(), 1);
    EXPECT_LT(enemies[2]->GetHpPercent(), 1);
    EXPECT_LT(enemies[3]->GetHpPercent(), 1);

    EnemyManager::Instance().KillAllCurrentScenePartEnemy();
    EXPECT_EQ(EnemiesLeft(), 0);
    EXPECT_TRUE(GameManager::IsGameVictory());
}

/// When a bomb is killed, in frames after it has begun to wind up; -1 is long before.
class BombTest : public EnemyRoomTest, public testing::WithParamInterface<std::tuple<bool, int>> {};

// Kills the bomb long before its wind-up or at several moments during it, with and without the
// option to explode immediately. Whatever the moment, there must be one strike, and the object
// must be gone in the end.
TEST_P(BombTest, ExplodesExactlyOnceWheneverItIsKilled) {
    const auto [atOnce, frames] = GetParam();
    AddContent("templates/enemies/bomb.yaml", fmt::format("{{template: templates/enemies/ziBao_clear, "
                                                          "SimpleEnemyAi_SelfBomb: {{isDeadImmediatelyBomb: {}}}}}",
                                                          atOnce));
    Enter({Spawner(1, "bomb")});
    const Handle bomb = &NextEnemy();
    int strikes = 0;
    bool wasStriking = false;
    const auto step = [&] {
        Step();
        const auto areas = Active<EnemyAttackRange_Sector>();
        const bool isStriking = !areas.empty() && areas.front()->colRange->Enabled();
        // Counts the change from off to on, so a damage area that stays enabled over several
        // frames is one strike.
        strikes += isStriking && !wasStriking;
        wasStriking = isStriking;
    };
    Step(2);
    // The Dying state marks the start of the wind-up, from which the frames are counted. With -1
    // this wait is skipped and the loop below does not run.
    if (frames >= 0) WaitUntil([&] { return bomb->enemyState == EnemyState::Dying; }, 15);
    bomb->Object().SetPosition({5, 11, 0});
    for (int i = 0; i < frames; ++i) step();
    Kill(*bomb);
    // The bomb stops being a valid enemy at once, although its explosion may still be due in the
    // frames that follow.
    EXPECT_FALSE(EnemyManager::IsEnemyItemValid(bomb));
    for (int i = 0; i < 120; ++i) step();
    EXPECT_EQ(strikes, 1);
    EXPECT_FALSE(bomb);
}

INSTANTIATE_TEST_SUITE_P(Moments, BombTest, testing::Combine(testing::Bool(), testing::Values(-1, 5, 30, 68)));

TEST_F(EnemyTest, AFanFliesDownTheLinesThatWarnedOfIt) {
    Enter({Spawner(1, "daPao_blue")});
    // On the hero's left it faces right, and its gun is mirrored.
    NextEnemy().Object().SetPosition({-7, 5, 0});
    std::vector<Vec3> ends;
    WaitUntil([&] {
        const auto lines = Active<EnemyAttackRange_Square>();
        // Cleared only while lines are showing, so after they vanish the ends of their last frame
        // remain for comparison with the bullets.
        if (!lines.empty()) ends.clear();
        for (const auto& line : lines) {
            ends.push_back(line->Object().ToWorld({1, 0, 0}));
        }
        return !Active<EnemyBullet>().empty();
    });
    ASSERT_EQ(ends.size(), 3U);
    const auto bullets = Active<EnemyBullet>();
    ASSERT_EQ(bullets.size(), 3U);
    for (const auto& bullet : bullets) {
        // A warning line reaches to the wall. Casting from the bullet along its own direction must
        // therefore hit within 0.1 of one of the recorded ends.
        const CastHit wall = Physics::RayCast(bullet->Object().Position2D(), ToVec2(bullet->mMoveDir), 99,
                                              LayerMask::Named("SceneGoBoder"));
        EXPECT_TRUE(std::ranges::any_of(ends, [&](Vec3 end) { return glm::distance(ToVec2(end), wall.point) < 0.1f; }));
    }
    WaitUntil([] { return Active<EnemyBullet>().empty(); }, 3);
}

TEST_F(EnemyTest, AGunFiresItsWavesAfterItsChargeAndRestsASecondAfterThem) {
    AddContent("templates/enemies/triple.yaml",
               "{template: templates/enemies/daPao_clear, override: {Gun: {EnemyGun: {waveNum: 3}}}}");
    Enter({Spawner(1, "triple")});
    EnemyPoolItem& enemy = NextEnemy();
    const EnemyGun& gun = *enemy.Object().Require<SimpleLongAtkAI>().gun;
    WaitUntil([&] { return enemy.enemyState == EnemyState::SuperArmor; });
    // The moment at which charging ends: aiming and storing both start with the change to
    // SuperArmor. Shot times are measured from here.
    const float charged = Time::Now() + gun.mLookAtTime + gun.mStrageTime;
    std::vector<float> shots;
    std::size_t flying = 0;
    WaitUntil([&] {
        const std::size_t now = Active<EnemyBullet>().size();
        // A wave is noticed by the number of bullets growing from one frame to the next.
        if (now > flying) shots.push_back(Time::Now() - charged);
        flying = now;
        return enemy.enemyState == EnemyState::NormalLive;
    });
    const float rested = Time::Now() - charged;
    constexpr float kFrame = 1 / 60.f;
    ASSERT_EQ(shots.size(), 3U);
    for (int wave = 0; wave < 3; ++wave) EXPECT_NEAR(shots[wave], 0.1f * static_cast<float>(wave), kFrame * 1.5f);
    // Each of the three waves is followed by 0.1 s, the last one included, and then comes the rest
    // of one second: 3 * 0.1 + 1 = 1.3.
    EXPECT_NEAR(rested, 1.3f, kFrame * 1.5f);
}

TEST_F(EnemyTest, ADashIsNotCutShortByAnEarlierDaze) {
    AddContent("templates/enemies/imp.yaml",
               "{template: templates/enemies/eMo_clear, EnemyPoolItem: {repelledRestoreMoveTime: 0.1}}");
    Enter({Spawner(1, "imp")});
    EnemyPoolItem& imp = NextEnemy();
    auto& ai = imp.Object().Require<SimpleBatBossAi>();
    WaitUntil([&] {
        // Hitting without a push on every check keeps restarting the 0.1 s daze right up to the
        // dash. The last daze then runs out during the dash and must not switch normal movement
        // back on.
        imp.Hurt(Shot(0, {0, 0}));
        return ai.sprintState == SprintState::Sprinting;
    });
    while (ai.sprintState == SprintState::Sprinting) {
        ASSERT_FALSE(ai.IsMove());
        Step();
    }
}

}  // namespace
}  // namespace Quorvan
