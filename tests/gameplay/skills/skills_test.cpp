/*
 * Drives the blades, missiles, grenades and laser, either through real picks and runs or by
 * calling their creators directly. Pick leaves a room, deals cards until the wanted one shows,
 * taps it and waits for the next fight, while StartAnotherRun goes through the main scene into a
 * new fight, where earlier picks must no longer count. Dummy enemies are placed as offsets from
 * the hero, and the health they lose is compared with possible damage rolls. Launches are read
 * from the number of pooled projectiles in use, so the hero's own weapons are switched off again
 * whenever a fight begins.
 */
#include <set>

#include "engine/render/lights.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "foundation/events/event_manager.h"
#include "foundation/pools/pool_manager.h"
#include "foundation/state/global_proparty.h"
#include "gameplay/hero/player_pos_mgr.h"
#include "gameplay/levels/effects/effect_pool_item_type.h"
#include "gameplay/levels/effects/effects_pool.h"
#include "gameplay/levels/level_manager.h"
#include "gameplay/skills/skill_cruise_missile_creator.h"
#include "gameplay/skills/skill_grenade_item_creator.h"
#include "gameplay/skills/skill_laser_creator.h"
#include "gameplay/skills/skill_rotate_around.h"
#include "gameplay/skills/tco_go_skill_mgr.h"
#include "gameplay/weapons/bullet_pool.h"
#include "gameplay/weapons/gun.h"
#include "gameplay/weapons/player_sword.h"
#include "gameplay/weapons/player_weapon_mgr.h"
#include "screens/progression/tco_skill_item.h"
#include "screens/progression/three_choose_one_dlg.h"
#include "support/hero_test.h"

namespace Quorvan {
namespace {

using Projectile = Bullet_PoolItemType;
using Skills = TCO_GoSkillMgr;

/// The hero's own weapons are off, so that every wound comes from a skill.
class SkillsTest : public HeroTest {
protected:
    SkillsTest() {
        Enter();
        Disarm();
    }

    // The dialog is looked up among inactive objects too, so the skill manager can be reached
    // while no cards are on show.
    static ThreeChooseOneDlg& Picker() { return *World::Current().Find<ThreeChooseOneDlg>(Search::IncludeInactive); }
    static Skills& Manager() { return *Picker().tco_GoSkillMgr; }
    template <class T>
    static T& Skill(int id) {
        // Casting to a reference throws std::bad_cast when the creator behind the id has another
        // type, so a wrong pairing fails at once.
        return dynamic_cast<T&>(*Manager().GetCreator(id));
    }

    /// Leaves by a green door, taps the skill's card, and waits for the next fight.
    void Pick(int skillId) {
        GlobalProparty::doorColor_lastLevel = DoorColor::Green;
        AppData::Instance().enemyLevel = 4;
        LevelManager::Instance().GoToNextTranslationScene();
        WaitUntil(
            [&] {
                // This is tried at each poll, so an advert that opens during the wait is closed
                // whenever it turns up.
                Try("tap btn_closeAdvert");
                return HasDialog("ThreeChooseOneDlg");
            },
            30);
        // Cards are dealt again, up to 50 times, until the wanted skill is among them.
        for (int deal = 0; deal < 50 && !Picker().GetTCOItem(skillId); ++deal) Picker().InitSkillItem();
        LevelManager::Instance().levelDataConfigInfo_cur.doubleGetBtnRate = 0;
        const auto& cards = Picker().list_SkillItem;
        const auto place = std::ranges::find(cards, skillId, &TCO_SkillItem::skillId) - cards.begin();
        // The position counts from zero and the tap names count from one, so the first card is
        // "TCO_SkillItem#1".
        TapWhenReady("TCO_SkillItem#" + std::to_string(place + 1));
        AwaitFight();
    }

    // The route through the main scene is what ends a run; Pick only moves on within one.
    void StartAnotherRun() {
        LevelManager::Instance().GotoGameMainScene();
        Wait(4);
        LevelManager::Instance().GoToGameFightScene();
        AwaitFight();
    }

    static int InUse(Projectile type) { return PoolManager::GetPool<BulletPool>().GetUnitRunNowCount(type); }
    static int Blasts() { return EffectsPool::Get().GetUnitRunNowCount(Effect_PoolItemType::EnemyBulletExpEf_DaPao); }
    static int Wounds(const EnemyPoolItem& enemy) {
        return enemy.enemyInfo_Static.hpNum - enemy.enemyInfo_Dynamic.hpNum;
    }
    static void Kill(EnemyPoolItem& enemy) { enemy.Hurt({._num = 99999999}); }
    static void Attack(int times) {
        // The event is raised directly, so attacks can be counted without a weapon that would
        // wound anyone.
        for (int i = 0; i < times; ++i) EventManager::TriggerEvent(EventDicKey::Event_TCO, Event_TCO::evt_throwGrenade);
    }

    /// Damage rolls spread by a tenth, so the wounds of one hit must be among those that many rolls give.
    static void ExpectOneHit(const EnemyPoolItem& enemy, const std::function<float()>& roll) {
        std::set<int> possible;
        // Rolls are cut down to whole numbers, as wounds are. With a base of 100 the set lies
        // between about 90 and 110, so two hits, at 180 or more, would fall outside it.
        for (int i = 0; i < 300; ++i) possible.insert(static_cast<int>(roll()));
        EXPECT_TRUE(possible.contains(Wounds(enemy)))
            << Wounds(enemy) << " is not within " << *possible.begin() << " to " << *possible.rbegin();
    }
    static void ExpectOneGunHit(const EnemyPoolItem& enemy, float factor) {
        ExpectOneHit(enemy, [=] { return std::ceil(static_cast<float>(PlayerWeaponMgr::GetAtkNum_Gun()) * factor); });
    }

    /// How many projectiles of a kind are launched within that time.
    int Launches(Projectile type, float seconds) {
        int launches = 0;
        // Only rises are added up, and the mark follows the count down when projectiles go. Counts
        // of 2, 3, 1, 2 make two launches. A launch and a return within the same step cancel out,
        // so the pool must not be that busy.
        for (int frame = 0, before = InUse(type); frame < static_cast<int>(seconds * 60); ++frame) {
            Step();
            launches += std::max(InUse(type) - before, 0);
            before = InUse(type);
        }
        return launches;
    }

private:
    void AwaitFight() {
        WaitUntil([] { return GameManager::IsGameFight() && LevelManager::Instance().sceneGoModel_cur; });
        Wait(3);  // Out of the portal, and down on the floor.
        Disarm();
    }
    static void Disarm() {
        Hero().gun_now->SetEnabled(false);
        Hero().sword_now->SetEnabled(false);
    }
};

TEST_F(SkillsTest, BladesCutByTheSwordSpreadEvenlyAndLastOneRun) {
    Pick(Skills::kBlades);
    const auto& ring = Skill<Skill_RotateAround>(Skills::kBlades);
    // The enemy is put exactly on the circle that the blades travel, straight above the hero.
    const EnemyPoolItem& enemy = Dummy({0, ring.radius});
    WaitUntil([&] { return Wounds(enemy) > 0; }, 3);
    ExpectOneHit(enemy, [&] { return ring.atkNumCorrect * static_cast<float>(PlayerWeaponMgr::GetAtkNum_Sword()); });
    // A later pass has to wound the same enemy again, so one hit does not make it immune for good.
    WaitUntil([&, first = Wounds(enemy)] { return Wounds(enemy) > first; }, 3);

    Pick(Skills::kBlades);
    // The lift is given by number here. After two picks and this lift of 0.2 the ring holds three
    // blades.
    Manager().LiftCreator(111002, 0.2f);
    ASSERT_EQ(ring.list_Item.size(), 3u);
    // Three blades share the circle at 360 / 3 = 120 degrees. Turning one spoke by that angle must
    // give the next in list order, and the remainder leads from the last back to the first.
    for (std::size_t i = 0; i < 3; ++i) {
        const Vec2 spoke = ring.list_Item[i]->Object().Position2D() - Position();
        const Vec2 next = ring.list_Item[(i + 1) % 3]->Object().Position2D() - Position();
        EXPECT_NEAR(glm::length(spoke), ring.radius, 0.01f);
        EXPECT_NEAR(glm::distance(Turned(spoke, 120), next), 0, 0.01f);
    }

    StartAnotherRun();
    EXPECT_EQ(InUse(Projectile::TCO_RotItem), 0);
    Pick(Skills::kBlades);
    // One blade again, not four: the new run forgot the earlier picks.
    EXPECT_EQ(InUse(Projectile::TCO_RotItem), 1);
}

TEST_F(SkillsTest, MissileVolleysHomeGrowAndLastOneRun) {
    auto& launcher = Skill<Skill_CruiseMissileCreator>(112002);
    EXPECT_EQ(launcher.GetLiftLaterNum(1), 2);
    // Counts one volley from its start. The hero is held still in mid-air, the missiles already
    // out are awaited, and the count begins when exactly one is flying. That one is added by hand,
    // because Launches sees only later rises.
    const auto volley = [&] {
        Hero().mRig->SetType(BodyType::Static);
        Hero().Object().SetPosition({0, 11, 0});
        WaitUntil([] { return InUse(Projectile::TCO_CruiseMissileItem) == 0; });
        WaitUntil([] { return InUse(Projectile::TCO_CruiseMissileItem) == 1; });
        return 1 + Launches(Projectile::TCO_CruiseMissileItem, 0.6f);
    };
    EXPECT_EQ(Launches(Projectile::TCO_CruiseMissileItem, 6), 0) << "showing a card is not picking it";

    Pick(Skills::kMissiles);
    EXPECT_EQ(volley(), 2);
    WaitUntil([] { return InUse(Projectile::TCO_CruiseMissileItem) == 0; });
    // The enemy is on the left and the missile is sent to the right, so it can score only by
    // turning round.
    const EnemyPoolItem& behind = Dummy({-5, 4});
    launcher.ShootingMissile({1, 0, 0});
    WaitUntil([&] { return Wounds(behind) > 0; }, 2);
    ExpectOneGunHit(behind, launcher.cruiseMissileData.atkNumCorrect);

    Pick(Skills::kMissiles);
    EXPECT_EQ(volley(), 3);
    StartAnotherRun();
    EXPECT_EQ(Launches(Projectile::TCO_CruiseMissileItem, 6), 0);
    Pick(Skills::kMissiles);
    // The volley is back to two missiles, where a third pick in the same run would have gone on
    // from three.
    EXPECT_EQ(volley(), 2);
}

TEST_F(SkillsTest, GrenadeSalvoesFollowTheAttackCountGrowAndLastOneRun) {
    Pick(Skills::kGrenades);
    const auto& thrower = Skill<Skill_GrenadeItemCreator>(Skills::kGrenades);
    const auto salvoAfter = [&](int attacks) {
        Attack(attacks);
        return Launches(Projectile::TCO_GrenadeItem, 4);
    };
    // The threshold must be exceeded, not just reached: triggerAtkNum attacks give nothing and one
    // more sets off the salvo.
    EXPECT_EQ(salvoAfter(thrower.triggerAtkNum), 0);
    EXPECT_EQ(salvoAfter(1), thrower.throwGrenadeNumOri + 1);
    Pick(Skills::kGrenades);
    // A second pick adds one more grenade to the salvo, and the attack count has begun afresh
    // after the last one.
    EXPECT_EQ(salvoAfter(thrower.triggerAtkNum + 1), thrower.throwGrenadeNumOri + 2);
    StartAnotherRun();
    EXPECT_EQ(salvoAfter(50), 0);
    Pick(Skills::kGrenades);
    // One attack is enough here, where the first pick needed triggerAtkNum + 1, because the fifty
    // made without the skill have been counted as well.
    EXPECT_EQ(salvoAfter(1), thrower.throwGrenadeNumOri + 1);

    // An enemy in the throw's way takes the first grenade's blast, by the gun's numbers.
    const EnemyPoolItem& inTheWay = Dummy(Hero().posMgr->trs_grenadeFirePos->Position2D() - Position());
    Attack(thrower.triggerAtkNum + 1);
    WaitUntil([&] { return Wounds(inTheWay) > 0; }, 1);
    ExpectOneGunHit(inTheWay, thrower.grenadeData.atkNumCorrect);
}

TEST_F(SkillsTest, AGrenadeExplodesOnItsLastBounce) {
    auto& thrower = Skill<Skill_GrenadeItemCreator>(Skills::kGrenades);
    thrower.throwVelocity = {3, 3};
    for (const int contacts : {1, 3}) {
        thrower.grenadeData.boundceNum = contacts;
        thrower.ThrowGrenade();
        const auto& grenade = *World::Current().Find<Skill_GrenadeItem_PoolItem>();
        int bounces = 0;
        // A bounce is a step where falling turns into rising. The velocity starts at 1, above
        // zero, so the throw itself is not taken for one.
        for (float rise = 1; grenade.IsRunning(); Step()) {
            const float before = std::exchange(rise, grenade.rig->Velocity().y);
            if (before < 0 && rise > 0) ++bounces;
        }
        // The last contact explodes the grenade and ends the loop before any rise is seen. Three
        // contacts therefore show two bounces, and a single contact shows none.
        EXPECT_EQ(bounces, contacts - 1);
    }
}

TEST_F(SkillsTest, AMissileOrGrenadeThatMeetsTwoEnemiesAtOnceExplodesOnce) {
    auto& launcher = Skill<Skill_CruiseMissileCreator>(Skills::kMissiles);
    auto& thrower = Skill<Skill_GrenadeItemCreator>(Skills::kGrenades);
    const std::pair<Action, float> weapons[] = {
        {[&] {
             launcher.ShootingMissile({0, 1, 0});
         },
         launcher.cruiseMissileData.atkNumCorrect},
        {[&] { thrower.ThrowGrenade(); }, thrower.grenadeData.atkNumCorrect},
    };
    for (const auto& [launch, factor] : weapons) {
        launch();
        BulletPoolItem* projectile = World::Current().Find<BulletPoolItem>();
        // The projectile is moved in first and the two enemies are then placed 0.2 to either side
        // of it, so both are touched together. The third stands 4 units off, outside the blast.
        projectile->Object().SetPosition2D(Position() + Vec2(0, 8));
        const EnemyPoolItem& first = Dummy({0.2f, 8});
        const EnemyPoolItem& second = Dummy({-0.2f, 8});
        const EnemyPoolItem& far = Dummy({4, 8});
        Step(3);
        // Returning the projectile by hand after its explosion must not set off a second blast.
        projectile->OnlyRestore();

        EXPECT_EQ(Blasts(), 1);
        ExpectOneGunHit(first, factor);
        // Equal wounds mean that one roll serves the whole blast. Separate rolls would usually
        // differ.
        EXPECT_EQ(Wounds(second), Wounds(first));
        EXPECT_EQ(Wounds(far), 0);
        EnemyManager::Instance().KillAllCurrentScenePartEnemy_Immediately();
        // The first blast has to fade from the effects pool, or it would be counted with the
        // second weapon's.
        Wait(2);
    }
}

TEST_F(SkillsTest, LaserBranchesToAsManyAsPickedCyclesItsColoursAndLastsOneRun) {
    auto& drone = Skill<Skill_LaserCreator>(Skills::kLaser);
    const int unpicked = drone.skillLaserData.atkNum;
    // Counts the shots over the whole test and is not reset with the run, since the colours carry
    // on from one run to the next.
    std::size_t shots = 0;
    const auto enemiesHit = [&] {
        std::vector<const EnemyPoolItem*> crowd;
        // The line of enemies comes closer with each index: the first is 8 above the hero and the
        // last, at (1.2, 4), is the nearest. That makes the last one the first target of the shot.
        for (int i = 0; i < 5; ++i)
            crowd.push_back(&Dummy({0.3f * static_cast<float>(i), 8.f - static_cast<float>(i)}));
        WaitUntil([&] { return Wounds(*crowd.back()) > 0; });
        ExpectOneGunHit(*crowd.back(), drone.skillLaserData.atkNumCorrect);
        const auto hit = std::ranges::count_if(crowd, [](const EnemyPoolItem* enemy) { return Wounds(*enemy) > 0; });

        const Skill_LaserItem& shot = *drone.cs_laserItem;
        const SceneObject& beam = *shot.list_laserItems.front();
        // One beam is lit for each enemy hit. The point (1, 0, 0) in the first beam's own space is
        // its far end, which must lie on the nearest enemy.
        EXPECT_EQ(std::ranges::count_if(shot.list_laserItems, [](const SceneObject* each) { return each->IsActive(); }),
                  hit);
        EXPECT_NEAR(glm::distance(beam.ToWorld({1, 0, 0}), crowd.back()->Object().Position()), 0, 0.01f);
        // The alpha is set to 1 before comparing, so a beam that is fading still matches its
        // colour.
        EXPECT_EQ(beam.GetInChildren<SpriteRenderer>()->color.WithAlpha(1),
                  drone.array_colors[shots++ % drone.array_colors.size()]);
        EnemyManager::Instance().KillAllCurrentScenePartEnemy_Immediately();
        return hit;
    };

    Pick(Skills::kLaser);
    EXPECT_EQ(enemiesHit(), unpicked + 1);
    Pick(Skills::kLaser);
    EXPECT_EQ(enemiesHit(), unpicked + 2);
    // A shot without a new pick hits the same number, so growth comes from picking and not from
    // firing.
    EXPECT_EQ(enemiesHit(), unpicked + 2);
    StartAnotherRun();
    const EnemyPoolItem& spared = Dummy({0, 4});
    Wait(5);
    EXPECT_EQ(Wounds(spared), 0);
    EXPECT_FALSE(drone.go_laserCreator->IsActive());
    // The spared enemy has to go, or it would take one of the hits meant for the next crowd.
    EnemyManager::Instance().KillAllCurrentScenePartEnemy_Immediately();
    Pick(Skills::kLaser);
    EXPECT_EQ(enemiesHit(), unpicked + 1);
}

TEST_F(SkillsTest, ALaserShotCanBeRelaidAsAChainLitAlongItsLength) {
    Manager().LiftCreator(Skills::kLaser, 2);
    const auto& drone = Skill<Skill_LaserCreator>(Skills::kLaser);
    for (const Vec2& offset : {Vec2(0, 5), Vec2(2, 6), Vec2(-3, 7)}) Dummy(offset);
    WaitUntil([&] { return drone.cs_laserItem; });
    Skill_LaserItem& shot = *drone.cs_laserItem;
    const std::vector<Vec3>& points = shot.list_raycastPos;
    // Four points for three enemies: where the shot starts and one for each enemy.
    ASSERT_EQ(points.size(), 4u);
    // At first the third beam starts from the first enemy, as a branch. After the next call it
    // starts from the second enemy instead, so the beams form a chain.
    EXPECT_EQ(shot.list_laserItems[2]->Position(), points[1]);

    shot.GetLaserItem_Catapult();
    EXPECT_NEAR(glm::distance(shot.list_laserItems[2]->Position(), points[2]), 0, 0.01f);
    shot.SetLightPath_Freefrom();
    EXPECT_EQ(shot.lit_laser_freeform->outline.size(), 12u);
    // The middle of the first segment has to lie well inside the lit outline.
    EXPECT_GT(shot.lit_laser_freeform->ShareAt(ToVec2(points[0] + points[1]) / 2.f), 0.9f);
}

TEST_F(SkillsTest, ATargetMayDieAtAnyMomentOfAChargeOrAFlight) {
    Manager().LiftCreator(Skills::kLaser, 1);
    auto& drone = Skill<Skill_LaserCreator>(Skills::kLaser);
    auto& launcher = Skill<Skill_CruiseMissileCreator>(Skills::kMissiles);
    Hero().mRig->SetType(BodyType::Static);
    Hero().Object().SetPosition({0, 9, 0});

    // Each round kills the target one step later than the round before, from 0 to 47 steps after
    // the charge is noticed. The missile is launched at that same moment, so the death is tried at
    // many points of both the charge and the flight.
    for (int frames = 0; frames < 48; ++frames) {
        EnemyPoolItem& doomed = Dummy({0, 7});
        WaitUntil([&] { return drone.isTrigger; });
        launcher.ShootingMissile({0, 1, 0});
        Step(frames);
        Kill(doomed);
        // Read after the kill and before the new enemy appears, so it tells whether the charge
        // outlived its target.
        const bool wasCharging = drone.isTrigger;
        if (frames % 2 == 0) {
            const EnemyPoolItem& heir = Dummy({3, 5});
            // A charge still running must go on to the new enemy without starting over, so it has
            // no longer than atkDelay plus 0.1 seconds. Otherwise there are 5 seconds for a fresh
            // charge or the missile.
            WaitUntil([&] { return Wounds(heir) > 0; }, wasCharging ? drone.atkDelay + 0.1 : 5);
        }
        // In odd rounds there is no one left to hit, yet the charge and the missile must both
        // still come to an end.
        WaitUntil([&] { return !drone.isTrigger && InUse(Projectile::TCO_CruiseMissileItem) == 0; });
        EnemyManager::Instance().KillAllCurrentScenePartEnemy_Immediately();
        Step();
    }
}

TEST_F(SkillsTest, AMissileWhoseTargetDiesTakesAnother) {
    Hero().mRig->SetType(BodyType::Static);
    Hero().Object().SetPosition({0, 6, 0});
    EnemyPoolItem& doomed = Dummy({0, 12});
    Skill<Skill_CruiseMissileCreator>(Skills::kMissiles).ShootingMissile({0, 1, 0});
    Step(15);
    Kill(doomed);
    // The new enemy is far below and to the left of a missile that was sent upwards, so reaching
    // it takes a real change of target.
    const EnemyPoolItem& heir = Dummy({-7, 2});
    WaitUntil([&] { return Wounds(heir) > 0; }, 2);
}

TEST_F(SkillsTest, AnExhaustedPoolOnlySkipsProjectiles) {
    BulletPool& pool = PoolManager::GetPool<BulletPool>();
    for (PoolModelData_BasePool& kind : pool.list_templateObj) kind.MaxUseCount = 1;
    // Holding the one allowed laser item for 100 seconds leaves the drone without any for the
    // length of the test.
    pool.GetBullet<BulletPoolItem>(Projectile::TCO_LaserItem, {})->UntilTimeOnRestore(100);
    for (const int id : {Skills::kBlades, Skills::kMissiles, Skills::kGrenades, Skills::kLaser})
        Manager().LiftCreator(id, 4);
    const EnemyPoolItem& enemy = Dummy({4, 4});
    Attack(50);
    Wait(8);
    // The ring wants more blades than the pool allows and has to manage with one. Others that did
    // get a projectile still wound the enemy.
    EXPECT_EQ(InUse(Projectile::TCO_RotItem), 1);
    EXPECT_GT(Wounds(enemy), 0);
    // Clearing the skills must hand the blade back to the pool as well.
    Manager().ClearData();
    EXPECT_EQ(InUse(Projectile::TCO_RotItem), 0);
}

}  // namespace
}  // namespace Quorvan
