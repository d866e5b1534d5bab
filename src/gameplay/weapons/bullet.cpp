/*
 * Flies a bullet along its right axis and deals its hits. InitInfo arms it for a flight; overlaps
 * then spend its hits, and the last hit or the border leads through Stop to OnlyRestore, which
 * shows the impact and ends the flight.
 */
#include "gameplay/weapons/bullet.h"

#include "engine/physics/collider.h"
#include "engine/scene/register_component.h"
#include "foundation/state/constants.h"
#include "foundation/time/date_time_manager.h"
#include "gameplay/enemies/enemy_pool_item.h"
#include "gameplay/levels/effects/effects_pool.h"
#include "gameplay/weapons/gun.h"
#include "gameplay/weapons/player_weapon_mgr.h"

namespace Quorvan {

REGISTER_COMPONENT(Bullet, BulletPoolItem);

void Bullet::InitInfo(float speed, int damage, bool isCrit, int hits, float damageKept) {
    moveSpeed = speed;
    attackNum = damage;
    isCirt = isCrit;
    hurtNum = hits;
    atkNumDecreasePercent = damageKept;
    isCanMove = true;
}

void Bullet::OnFrame() {
    BulletPoolItem::OnFrame();
    if (isCanMove) Object().Move(Object().Right() * moveSpeed * DateTimeManager::Instance().deltaTime);
}

void Bullet::OnOverlapBegin(Collider& other) {
    soundEfPos = other.ClosestPoint(Object().Position2D());
    SceneObject& touched = other.Object();
    // Without the test on `hurtNum`, a bullet that has spent its hits could still hurt another
    // enemy it overlaps.
    if (touched.tag == Mtags::tag_enemy && hurtNum > 0) {
        Hit(touched.Require<EnemyPoolItem>());
    } else if (touched.tag == Mtags::tag_SceneGoBoder) {
        Stop();
    }
}

void Bullet::Hit(EnemyPoolItem& target) {
    --hurtNum;
    enemy = &target;
    const GunPreData& gun = PlayerWeaponMgr::Instance().gunCur->GunPreData();
    target.Hurt(
        {PlayerWeaponType::UZI, attackNum, isCirt, ToVec2(Object().Right()), gun.repelTime_Rate, gun.repelSpeed_Rate});
    // Called before the damage is lowered, so listeners still find the value just dealt in
    // `attackNum`.
    handler_hit();
    // With half kept, 25 becomes 12 and then 6, as fractions are dropped.
    attackNum = static_cast<int>(atkNumDecreasePercent * attackNum);
    if (hurtNum <= 0) Stop();
}

void Bullet::Stop() {
    // Cleared first, so that OnlyRestore keeps the touched point for the effect.
    isCanMove = false;
    OnlyRestore();
}

void Bullet::OnlyRestore() {
    // One that has run out of time ends where it is, not at whatever it touched last.
    if (isCanMove) soundEfPos = Object().Position2D();
    isCanMove = false;
    EffectsPool::Get().GetEffect(Effect_PoolItemType::EnemyBeHit, ToVec3(soundEfPos));
    BulletPoolItem::OnlyRestore();
    // The next flight of this pooled bullet must not inherit the listeners.
    handler_hit.Clear();
}

void Bullet::OnDestroy() {
    handler_hit.Clear();
}

}  // namespace Quorvan
