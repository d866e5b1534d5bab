/*
 * Runs one endless routine that launches missiles from the gun's muzzle in volleys, pausing after
 * each missile and again between volleys. Picks raise the live missile count, and clearing the
 * skill puts it back to its starting value. Each missile comes from the bullet pool and gets its
 * flight data before it is initialised.
 */
#include "gameplay/skills/skill_cruise_missile_creator.h"

#include "engine/core/random.h"
#include "engine/scene/register_component.h"
#include "engine/timing/routine.h"
#include "foundation/geometry/fan.h"
#include "foundation/pools/pool_manager.h"
#include "foundation/state/game_manager.h"
#include "gameplay/hero/player_manager.h"
#include "gameplay/weapons/bullet_pool.h"
#include "gameplay/weapons/gun.h"

namespace Quorvan {

REGISTER_COMPONENT(Skill_CruiseMissileCreator, TCO_GoSkillBaseCreator, cruiseMissileData, scatteringAngle,
                   isScatteringbalance, oriScatteringBulletNum, fireInterval, fireWaveInterval);

void Skill_CruiseMissileCreator::OnCreate() {
    trs_firePos = PlayerManager::Instance().gun_now->trs_firePos;
    StartRoutine(this, FireVolleys());
    scatteringBulletNum = oriScatteringBulletNum;
}

void Skill_CruiseMissileCreator::AddItems(int num) {
    TCO_GoSkillBaseCreator::AddItems(num);
    scatteringBulletNum += num;
}

void Skill_CruiseMissileCreator::ClearData() {
    TCO_GoSkillBaseCreator::ClearData();
    scatteringBulletNum = oriScatteringBulletNum;
}

Routine Skill_CruiseMissileCreator::FireVolleys() {
    while (true) {
        if (GameManager::IsGameFight() && isCanRun) {
            // The fan's spacing is fixed here, while the loop reads the live count, so a pick
            // taken during a volley still lengthens it.
            const int planned = scatteringBulletNum;
            for (int i = 0; i < scatteringBulletNum; ++i) {
                const float angle = isScatteringbalance ? FanAngle(i, planned, scatteringAngle)
                                                        : Random::Float(-scatteringAngle / 2, scatteringAngle / 2);
                // The muzzle is read again for each missile, so a volley follows the gun as it
                // turns.
                bulletDir = Turned(trs_firePos->Right(), angle);
                ShootingMissile(bulletDir);
                co_await Wait::Seconds(fireInterval);
            }
        }
        // Outside the fight check, so that the loop also suspends when there is nothing to fire;
        // otherwise it would spin without end.
        co_await Wait::Seconds(fireWaveInterval);
    }
}

void Skill_CruiseMissileCreator::ShootingMissile(Vec3 direction) {
    auto* missile = PoolManager::GetPool<BulletPool>().GetBullet<Skill_CruiseMissile_PoolItem>(
        Bullet_PoolItemType::TCO_CruiseMissileItem, trs_firePos->Position(), direction, &Object());
    if (!missile) return;
    // Must come before `InitInfo`, which takes its speeds, timers and damage from this data.
    missile->missileData = cruiseMissileData;
    missile->InitInfo();
}

}  // namespace Quorvan
