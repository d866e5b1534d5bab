/*
 * Runs a turret as a loop of timers, started by the hero's first overlap. `PreparShoot` opens and
 * warns, `StartShoot` fires at a fixed interval, and `ShootingEnd` closes and rests before
 * `PreparShoot` comes round again. With `isContinueShooting` the loop stops at the firing stage.
 */
#include "gameplay/levels/traps/orga_bullet_tower.h"

#include "engine/animation/animator.h"
#include "engine/scene/register_component.h"
#include "engine/timing/delay.h"
#include "foundation/animator_manager.h"
#include "foundation/pools/pool_manager.h"
#include "gameplay/enemies/enemy_bullet.h"
#include "gameplay/levels/effects/effects_pool.h"
#include "gameplay/levels/traps/is_hero.h"
#include "gameplay/weapons/bullet_pool.h"

namespace Quorvan {
namespace {

constexpr const char* kOpenClip = "towerBullet_Open";
constexpr float kOpeningTime = 0.1f;
constexpr float kClosesFrom = 0.95f;  ///< A share of the opening clip.

}  // namespace

REGISTER_COMPONENT(Orga_bulletTower, Component, restInterval, shootingTime, shootingInterval, warningTime, bulletSpeed,
                   hurtNum, isContinueShooting, bulletId, fireEfId, ani, trs_FirePos);

void Orga_bulletTower::OnOverlapBegin(Collider& other) {
    // `isRun` is never cleared, so later overlaps cannot start a second loop beside the first, and
    // the turret goes on after the hero has left.
    if (!isRun && IsHero(other)) PreparShoot();
}

void Orga_bulletTower::PreparShoot() {
    isRun = true;
    // `ShootingEnd` leaves the speed at -1, so it has to be set forward again before the clip
    // opens the turret.
    ani->SetFloat(AnimatorManager::hash_AniSpeed, 1);
    ani->Play(kOpenClip, 0, 0);
    Delay(this, kOpeningTime, [this] {
        ani->Play("towerBullet_Warning", 0);
        Delay(this, warningTime, [this] { StartShoot(); });
    });
}

void Orga_bulletTower::StartShoot() {
    ani->Play("towerBullet_Opened", 0);
    Every(this, shootingInterval, [this] { Shoot(); });
    if (!isContinueShooting) Delay(this, shootingTime, [this] { ShootingEnd(); });
}

void Orga_bulletTower::ShootingEnd() {
    // Stops the repeating shots. It has to come before the rest timer is set, as it would cancel
    // that one too.
    CancelTimers(this);
    ani->SetFloat(AnimatorManager::hash_AniSpeed, -1);
    // At speed -1 the opening clip runs backwards from near its end, which serves as the closing.
    ani->Play(kOpenClip, 0, kClosesFrom);
    Delay(this, restInterval, [this] { PreparShoot(); });
}

void Orga_bulletTower::Shoot() {
    const Vec3 muzzle = trs_FirePos->Position();
    const Vec3 direction = trs_FirePos->Right();
    EffectsPool::Get().GetEffect(fireEfId, muzzle, direction);
    const auto type = static_cast<Bullet_PoolItemType>(bulletId);
    // The pool may give no bullet; the muzzle effect has then played, but nothing is fired.
    if (EnemyBullet* bullet = PoolManager::GetPool<BulletPool>().GetBullet<EnemyBullet>(type, muzzle, direction)) {
        bullet->InitInfo(bulletSpeed, hurtNum, direction);
    }
}

}  // namespace Quorvan
