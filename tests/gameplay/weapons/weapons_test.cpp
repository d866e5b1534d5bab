/*
 * Plays the hero in a running world against dummy enemies and checks target choice, firing, sword
 * swings and damage by what happens to those dummies. Each weapon test calls Enter first, because
 * the helpers read the hero, his stats and his target from global state. Most then place dummies,
 * let time pass with Step, Wait or WaitUntil, and compare the target, the bullets in flight or the
 * damage that HitsOn recorded. The last test needs no hero: it hands the nearest-item searches a
 * list made by hand.
 */
#include <list>
#include <numeric>

#include "data/tables/gun_data_config.h"
#include "data/tables/sword_data_config.h"
#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "foundation/pools/pool_manager.h"
#include "foundation/state/global_proparty.h"
#include "gameplay/hero/player_aim.h"
#include "gameplay/hero/player_ani.h"
#include "gameplay/weapons/bullet.h"
#include "gameplay/weapons/bullet_pool.h"
#include "gameplay/weapons/gun.h"
#include "gameplay/weapons/player_sword.h"
#include "gameplay/weapons/player_util.h"
#include "gameplay/weapons/player_weapon_mgr.h"
#include "support/engine_test.h"
#include "support/hero_test.h"

namespace Quorvan {
namespace {

constexpr auto kGun = WeaponSelectItemType::Gun;
constexpr auto kSword = WeaponSelectItemType::Sword;
constexpr int kPick = static_cast<int>(ModifierId::TCO);

class Weapons : public HeroTest {
protected:
    static PlayerDatas& Stats() { return PlayerWeaponMgr::GetPlayerDdatas(); }
    static Gun& TheGun() { return *Hero().gun_now; }
    static SceneObject* Target() { return GlobalProparty::PlayerShootingTarget; }

    /// Takes up a weapon that never misses and never lands a critical hit.
    static void Equip(int id) {
        // The rates are set after the change of weapon, so they stand whatever that change leaves
        // in the stats. A test that wants a miss or a critical hit sets them again after Equip.
        PlayerWeaponMgr::ChangeWeaponCurBaseConfigInfoWithId(id);
        Stats().gunHitRate->SetBase(1);
        Stats().gunCritRate->SetBase(-1);
        Stats().swordAtkCritRate->SetBase(-1);
    }

    /// The damage of each hit that the enemy takes from now on.
    std::vector<int>& HitsOn(EnemyPoolItem& enemy) {
        std::vector<int>& hits = records.emplace_back();
        enemy.handler_hurt.Add([&hits](EnemyPoolItem& hurt) {
            // This is all the health lost since full, so the hits already noted are subtracted:
            // totals of 21 and then 31 are recorded as 21 and 10. An enemy hurt before recording
            // began would have that loss counted in its first entry.
            const int lost = hurt.enemyInfo_Static.hpNum - hurt.enemyInfo_Dynamic.hpNum;
            hits.push_back(lost - std::accumulate(hits.begin(), hits.end(), 0));
        });
        return hits;
    }

    static int BulletsInFlight() {
        return static_cast<int>(PoolManager::GetPool<BulletPool>().Object().GetAllInChildren<Bullet>().size());
    }

private:
    // A list, because the handlers and the tests hold references to its vectors, and adding a
    // record to a list leaves the earlier ones in place.
    std::list<std::vector<int>> records;
};

TEST_F(Weapons, PicksAddUpSurviveAChangeOfWeaponAndEndWithTheRun) {
    Enter();
    const int hp = Hero().HpMax;
    // The two gun picks add up and the talent multiplies the sum: (1 + 0.25 + 0.25) * (1 + 1)
    // gives the factor of 3 expected below. The 9 given to all weapons must show in neither the
    // gun's nor the sword's attack.
    PlayerWeaponMgr::ChangeATK_Num_Base_Sum({kGun, {kPick, 0.25f}});
    PlayerWeaponMgr::ChangeATK_Num_Base_Sum({kGun, {kPick, 0.25f}});
    PlayerWeaponMgr::ChangeATK_Num_Base_Sum({WeaponSelectItemType::AllWeapon, {kPick, 9}});
    PlayerWeaponMgr::ChangeATK_Num_Final_Change({kGun, {kTalentModifierId, 1}});
    // Raising the maximum by 2 also heals by 2, so hp - 5 becomes hp - 3.
    Hero().SetPlayerHpNowNum(-5, true);
    PlayerWeaponMgr::ChangeDEF_MaxHpNum_Sum({kGun, {kPick, 2}});
    EXPECT_EQ(std::pair(Hero().mHpNow, Hero().HpMax), std::pair(hp - 3, hp + 2));

    Equip(103);
    const int base = PlayerWeaponMgr::GetGunDataConfigInfo()->atkNum;
    EXPECT_FLOAT_EQ(Stats().gunAtkNum->valueCur, base * 3);
    EXPECT_FLOAT_EQ(Stats().swordAtkNum->valueCur, Stats().swordAtkNum->valueBase);
    EXPECT_EQ(TheGun().sprite->sprite, PlayerWeaponMgr::Instance().GetWeaponPreSpriteItem(103, 0));

    // Only what carries the pick's id goes: the talent still doubles the attack, while the maximum
    // falls back to hp and the hero ends at full health.
    PlayerWeaponMgr::RemoveModifierWithId(kPick);
    EXPECT_FLOAT_EQ(Stats().gunAtkNum->valueCur, base * 2);
    EXPECT_EQ(std::pair(Hero().mHpNow, Hero().HpMax), std::pair(hp, hp));
}

TEST_F(Weapons, AFasterSwordPlaysItsClipsFasterWithinLimits) {
    Enter();
    // Each bonus must replace the one before. If they added up, the last would stand at 3.5 and
    // the speed could not fall back to 1. The speeds expected for 3 and -0.5 are the upper and
    // lower limits.
    for (const auto& [bonus, speed] : {std::pair{0.f, 1.f}, {1.f, 1.5f}, {3.f, 2.f}, {-0.5f, 1.f}}) {
        PlayerWeaponMgr::ChangeATK_Interval_Change({kSword, {kPick, bonus}});
        EXPECT_FLOAT_EQ(Hero().ani->m_ani->GetFloat("SwordAniSpeed"), speed);
    }
}

TEST_F(Weapons, TheGunTakesTheNearestAndKeepsItUntilItLeavesTheOuterRing) {
    Enter();
    Equip(101);
    EnemyPoolItem& far = Dummy({7, 2});
    Step(3);
    EXPECT_EQ(Target(), &far.Object());
    // About 4.5 away against about 7.3 for the first dummy, so the target must change although the
    // first is still in reach.
    EnemyPoolItem& near = Dummy({-4, 2});
    const std::vector<int>& hits = HitsOn(near);
    Wait(1.5);
    EXPECT_EQ(Target(), &near.Object());
    EXPECT_EQ(Hero().Dir(), ItemDir::Left);
    EXPECT_EQ(Hero().aim_CS->Object().Position(), near.Object().Position());
    ASSERT_FALSE(hits.empty());
    // Damage may stray a tenth either way, plus 1 for rounding: an attack of 20 allows 17 to 23.
    for (const int hit : hits) EXPECT_NEAR(hit, Stats().gunAtkNum->valueCur, Stats().gunAtkNum->valueCur / 10 + 1);

    // With the other dummy gone, nothing can take over as target, so the checks below see only
    // whether this one is kept at 10.2 and dropped at 12.2.
    far.Object().Destroy();
    near.Object().SetPosition2D(Position() + Vec2(0, 10.2f));
    Wait(1);
    EXPECT_EQ(Target(), &near.Object());
    near.Object().Move({0, 2, 0});
    Wait(0.1);
    EXPECT_EQ(Target(), nullptr);
    EXPECT_FALSE(Hero().aim_CS->aimRenderer->Enabled());
}

TEST_F(Weapons, BackOnTheGunHeKeepsHisTargetUnlessItIsGoneOrBeyondTheOuterRing) {
    Enter(FightMode::远近战);
    Equip(101);
    EnemyPoolItem& enemy = Dummy({7, 2});
    Step(3);
    ASSERT_EQ(Target(), &enemy.Object());
    // A hop away and back to the gun, with `meanwhile` done while the sword is in hand.
    const auto hop = [this](const std::function<void()>& meanwhile) {
        Hero().ChangeAtkMode(PlayerAtkMode::Close);
        // Frames run with the sword in hand both before and after the change, so the switch back
        // meets a world that has already taken it in.
        Step();
        meanwhile();
        Step();
        Hero().ChangeAtkMode(PlayerAtkMode::Long);
    };

    hop([] {});
    EXPECT_EQ(Target(), &enemy.Object());
    EXPECT_TRUE(Hero().aim_CS->aimRenderer->Enabled());

    // Between the rings: kept, and given up once it leaves the outer ring after the rings are back on.
    hop([&] { enemy.Object().SetPosition2D(Position() + Vec2(0, 10.2f)); });
    EXPECT_EQ(Target(), &enemy.Object());
    Wait(0.3);
    EXPECT_EQ(Target(), &enemy.Object());
    enemy.Object().Move({0, 2, 0});
    Wait(0.1);
    EXPECT_EQ(Target(), nullptr);

    enemy.Object().SetPosition2D(Position() + Vec2(7, 2));
    Wait(0.1);
    ASSERT_EQ(Target(), &enemy.Object());
    // At 10.2 the target was kept, at 12 it must be dropped during the switch itself. The wait
    // afterwards shows that it is not picked up again.
    hop([&] { enemy.Object().SetPosition2D(Position() + Vec2(0, 12)); });
    EXPECT_EQ(Target(), nullptr);
    Wait(0.3);
    EXPECT_EQ(Target(), nullptr);

    EnemyPoolItem& next = Dummy({-7, 2});
    Wait(0.1);
    ASSERT_EQ(Target(), &next.Object());
    // The target dies while the sword is in hand, so returning to the gun must not bring back a
    // pointer to it.
    hop([&] { next.Object().Destroy(); });
    EXPECT_EQ(Target(), nullptr);
}

TEST_F(Weapons, OnAWallTheGunIgnoresWhatIsBehindHimAndIsHeldUpright) {
    Enter();
    Hero().Object().SetPosition({kWall - 2, 14, 0});
    Press("d");
    WaitUntil([] { return Hero().isOnWall; });
    // Only about 3 away, yet slightly to the wall's side of the hero, so it must be passed over.
    // The dummy 6 away on the open side is taken instead.
    Dummy({0.3f, 3});
    Wait(0.2);
    EXPECT_EQ(Target(), nullptr);
    EnemyPoolItem& ahead = Dummy({-6, 0});
    Wait(0.2);
    EXPECT_EQ(Target(), &ahead.Object());
    EXPECT_GT(TheGun().Object().WorldPlacement().axes[1].y, 0);
}

TEST_F(Weapons, EachGunFiresItsOwnPattern) {
    Enter();
    // Gun 102 sends its five bullets together, while gun 104 sends six one after another, so only
    // one is in flight at first.
    const struct { int id, atOnce, inOneAttack; } guns[] = {{102, 5, 5}, {103, 1, 1}, {104, 1, 6}};
    for (const auto& gun : guns) {
        Equip(gun.id);
        EnemyPoolItem& dummy = Dummy({2, 0});
        const std::vector<int>& hits = HitsOn(dummy);
        WaitUntil([] { return BulletsInFlight() > 0; });
        EXPECT_EQ(BulletsInFlight(), gun.atOnce) << gun.id;
        // Long enough for the whole attack to land, but it must end before the next attack adds
        // hits.
        Wait(0.6);
        EXPECT_EQ(std::ssize(hits), gun.inOneAttack) << gun.id;
        dummy.Object().Destroy();
        // Lets leftover bullets go, since the next gun's count starts from none in flight.
        Wait(2);
    }
}

TEST_F(Weapons, AMissGoesWideAndIsNeverCritical) {
    Enter();
    Equip(103);
    Stats().gunHitRate->SetBase(-1);
    Stats().gunCritRate->SetBase(1);
    Dummy({6, 6});
    WaitUntil([] { return BulletsInFlight() > 0; });
    const Bullet& bullet = *PoolManager::GetPool<BulletPool>().Object().GetInChildren<Bullet>();
    // The dummy stands at 45 degrees, so this is how far the shot strays to either side. It must
    // lie within the gun's own range of offsets.
    const float wide = std::abs(AngleOf(ToVec2(bullet.Object().Right())) - 45);
    EXPECT_GE(wide, TheGun().GunPreData().offsetAngle.x - 0.1f);
    EXPECT_LE(wide, TheGun().GunPreData().offsetAngle.y + 0.1f);
    // The critical rate was set to 1, so this holds only if a miss rules out a critical hit.
    EXPECT_FALSE(bullet.isCirt);
}

TEST_F(Weapons, ABulletPiercesWithFallingDamageAndStopsAtItsLastHitOrTheWall) {
    Enter();
    const std::vector<int>* hits[4];
    // The dummies stand at -3, -1, 1 and 3 along the bullet's path. At 15 up they are further off
    // than the 12 at which the gun gives up a target, so the hero's own shots do not disturb the
    // counts.
    for (int i = 0; i < 4; ++i) hits[i] = &HitsOn(Dummy({2.f * i - 3, 15}));
    const auto fire = [](int hitCount) {
        const Vec3 from = ToVec3(Position() + Vec2(-5, 15));
        auto& pool = PoolManager::GetPool<BulletPool>();
        pool.GetBullet<Bullet>(Bullet_PoolItemType::gun101_normal, from, {1, 0, 0})
            ->InitInfo(30, 21, false, hitCount, 0.5f);
    };
    // Each hit halves the damage and drops the fraction: 21, 10, 5. The third hit uses the bullet
    // up, so the fourth dummy stays unhurt.
    fire(3);
    Wait(0.4);
    EXPECT_EQ(BulletsInFlight(), 0);
    EXPECT_EQ(*hits[0], std::vector{21});
    EXPECT_EQ(*hits[1], std::vector{10});
    EXPECT_EQ(*hits[2], std::vector{5});
    EXPECT_TRUE(hits[3]->empty());

    // More hits than there are dummies, so only the wall can stop this one.
    fire(9);
    Wait(0.58);  // Past the wall, but short of the bullet's own time.
    EXPECT_EQ(hits[3]->size(), 1u);
    EXPECT_EQ(BulletsInFlight(), 0);
}

TEST_F(Weapons, ABulletThatThePoolRefusesIsSkipped) {
    Enter();
    Equip(102);
    // With two bullets of each kind allowed, three of the five in an attack are refused. The rest
    // must still fly, and the next attack must get two again.
    for (auto& model : PoolManager::GetPool<BulletPool>().list_templateObj) model.MaxUseCount = 2;
    const std::vector<int>& hits = HitsOn(Dummy({2, 0}));
    Wait(1.5);
    EXPECT_EQ(hits.size(), 4u) << "two of each five, and the gun fires again";
}

TEST_F(Weapons, AnIdleGunReloadsUnlessATargetInterrupts) {
    Enter();
    Wait(4);
    TheGun().bulletNum_cur = 50;
    // Shows the gun a target for five steps, which must put it back to HaveBullet, then removes it
    // and waits for the idle reload to begin.
    const auto passBy = [this] {
        EnemyPoolItem& dummy = Dummy({5, 0});
        Step(5);
        EXPECT_EQ(TheGun().gunState, GunState::HaveBullet);
        dummy.Object().Destroy();
        WaitUntil([] { return TheGun().gunState == GunState::AutoGettingBullet_start; });
    };
    passBy();
    EXPECT_TRUE(Shows("装填中"));
    // This target arrives during a reload. The magazine must still hold 50 afterwards, as a
    // broken-off reload adds nothing.
    passBy();
    EXPECT_EQ(TheGun().bulletNum_cur, 50);
    WaitUntil([] { return TheGun().gunState == GunState::HaveBullet; });
    EXPECT_EQ(TheGun().bulletNum_cur, Gun::kFullMagazine);
}

TEST_F(Weapons, TheSwordTakesOverAtCloseRangeEvenFromAFarTargetAndHandsBack) {
    Enter(FightMode::远近战);
    Equip(201);
    EnemyPoolItem& far = Dummy({-7, 1});
    Wait(0.3);
    EnemyPoolItem& near = Dummy({1.8f, 0.5f});
    const std::vector<int>& hits = HitsOn(near);
    for (const char* swing : {"SwordAtk1", "SwordAtk2", "SwordAtk3", "SwordAtk1"}) {
        const std::size_t before = hits.size();
        // Waits for a new hit, so that the clip is checked at the moment its swing lands. After
        // the third swing the series begins again at the first.
        WaitUntil([&] { return hits.size() > before; }, 2);
        EXPECT_TRUE(Hero().ani->m_ani->IsIn(swing, 1)) << swing;
    }
    EXPECT_TRUE(Hero().IsCloseAtk());
    EXPECT_EQ(Hero().Dir(), ItemDir::Right);

    near.Object().Destroy();
    Wait(0.3);
    EXPECT_TRUE(Hero().IsLongAtk());
    EXPECT_EQ(Target(), &far.Object());
    EXPECT_TRUE(Hero().aim_CS->aimRenderer->Enabled());
}

TEST_F(Weapons, TheCurvedBladeHitsThreeTimesASwingButNeverWithTheGunAlone) {
    Enter(FightMode::仅远程);
    Equip(202);
    EnemyPoolItem& first = Dummy({1.8f, 0});
    Wait(0.5);
    EXPECT_TRUE(Hero().IsLongAtk());
    first.Object().Destroy();
    Wait(1);

    AppData::Instance().fightMode = FightMode::远近战;
    const std::vector<int>& hits = HitsOn(Dummy({-1.8f, 0}));
    // The second swing's clip has begun but not yet hit, so the three hits all belong to the
    // first.
    WaitUntil([] { return Hero().ani->m_ani->IsIn("SwordAtk2", 1); });
    EXPECT_EQ(hits.size(), 3u);
}

TEST_F(Weapons, TheSwordFindsItsNextTargetWhenTheFirstDiesBeforeTheSwing) {
    Enter(FightMode::远近战);
    EnemyPoolItem& first = Dummy({1.5f, 0});
    const std::vector<int>& hits = HitsOn(Dummy({-2, 0}));
    // Enough for the sword to settle on the nearer dummy on the right, but not for its swing to
    // land.
    Step(3);
    first.Object().Destroy();
    WaitUntil([&] { return !hits.empty(); }, 2);
    EXPECT_EQ(Hero().Dir(), ItemDir::Left);
}

TEST_F(Weapons, AnIntervalShorterThanTheSwingGrowsByTheWindUp) {
    Enter();
    SwordDataConfigInfo row;
    row.handUpTime = 0.2f;
    row.waveTime = 0.3f;
    Hero().sword_now->mSwordDataConfigInfo = &row;
    // Wind-up and swing take 0.2 + 0.3 = 0.5. An interval of 0.3 is too short for that and becomes
    // 0.52, while 0.6 already has room and stays.
    for (const auto& [stat, interval] : {std::pair{0.3f, 0.52f}, {0.6f, 0.6f}}) {
        Stats().swordAtkInterval->SetBase(stat);
        Hero().sword_now->CorrectSwordWaveTime();
        EXPECT_FLOAT_EQ(Hero().sword_now->interval, interval);
    }
}

using NearestSearch = EngineTest;

TEST_F(NearestSearch, DropsTheDeadAndSettlesTies) {
    const auto at = [this](const char* position) { return Handle(&Make(std::string("position: ") + position)); };
    const Handle<SceneObject> a = at("[2, 0]"), dead = at("[1, 0]"), b = at("[0, 2]"), far = at("[9, 0]");
    dead->DestroyNow();

    std::vector list{far, a, dead, b};
    // Both a and b are 2 away, and this search gives a tie to the later one. The dead item would
    // have been nearest, but is removed from the caller's list, which leaves three.
    EXPECT_EQ(FightUtils::SearchListNearestItem(list, Vec3(0)), b);
    EXPECT_EQ(list.size(), 3u);
    // The last argument shuts out whatever is no further than 2, so a and b drop out and only the
    // item at 9 is left.
    EXPECT_EQ(FightUtils::SearchListNearestItem(list, Vec3(0), 2), far);
    // Unlike the list search, this one gives the tie to the earlier item.
    EXPECT_EQ(FightUtils::SearchArrayNearestItem(list, Vec3(0)), a);
    EXPECT_EQ(Utils::PlayerUtil::GetMostDistanceItem(list, Vec3(0), true), far);
    // The radius is given squared and its edge counts as inside: a and b at 2 * 2 = 4 stay, the
    // item at 81 goes.
    Utils::PlayerUtil::RemoveItemWhichNotInRadiusSqr(list, Vec3(0), 4);
    EXPECT_EQ(list, (std::vector{a, b}));

    list = {dead};
    EXPECT_EQ(FightUtils::SearchListNearestItem(list, Vec3(0)), nullptr);
}

}  // namespace
}  // namespace Quorvan
