/*
 * Keeps a shooting enemy within a band of distances from the hero and fires whenever its cooldown
 * and the gun allow. At intervals `CorrectDistance` sorts the enemy into too near, too far or in
 * between, which decides whether it retreats, chases through the base class or may wander. A shot
 * roots the enemy and gives it super armour until the gun reports its end, and `ShootEnd` then
 * restores movement and starts the cooldown.
 */
#include "gameplay/enemies/simple_long_atk_ai.h"

#include "engine/core/random.h"
#include "engine/scene/register_component.h"
#include "engine/scene/time.h"
#include "foundation/utils/vector_extension.h"
#include "gameplay/enemies/enemy_gun.h"
#include "gameplay/enemies/enemy_pool_item.h"

namespace Quorvan {

REGISTER_COMPONENT(SimpleLongAtkAI, SimpleEnemyAI, betweenDis_pow, shootCD, wanderInterval, correctInterval);

void SimpleLongAtkAI::OnCreate() {
    SimpleEnemyAI::OnCreate();
    gun = Object().GetInChildren<EnemyGun>();
}

void SimpleLongAtkAI::OnStart() {
    SimpleEnemyAI::OnStart();
    mShootCD = VectorExtension::GetFloatRandomNum(shootCD);
    mWanderInterval = VectorExtension::GetFloatRandomNum(wanderInterval);
    // Called without a shot, this sets the enemy moving and makes the first shot wait for the
    // cooldown.
    ShootEnd();
    gun->handler_shoot.Add(this, &SimpleLongAtkAI::CorrectDir);
    // Read once, so a later change in the enemy's strength does not reach the gun.
    gun->attackNum = enemyItem->GetAtkNum(false);
}

void SimpleLongAtkAI::OnFrame() {
    const float now = Time::Now();
    if (isMove && now > correctLastMoveTime + correctInterval) CorrectDistance();
    if (isTracePlayer) SimpleEnemyAI::OnFrame();
    if (isMove && isCanWander && now > wanderLastTimeMoveTime + mWanderInterval) WanderMove();
    if (isCanShoot && gun->IsCanShoot_Func()) StartShoot();
}

void SimpleLongAtkAI::CorrectDistance() {
    correctLastMoveTime = Time::Now();
    disBetweenThisAndPlayer_sqr = SqrDistanceToHero();
    // The bounds are squares: 9 and 25 would keep the enemy between 3 and 5 units away.
    const bool isTooNear = disBetweenThisAndPlayer_sqr < betweenDis_pow.x;
    const bool isTooFar = disBetweenThisAndPlayer_sqr > betweenDis_pow.y;
    isCanWander = !isTooNear && !isTooFar;
    if (isTooNear) {
        isTracePlayer = false;
        const Vec3 here = Object().Position();
        // The retreat runs straight away from the hero: with him at 0, the enemy at 1 and a far
        // distance of 5, it heads for 6. It lasts until the next check is due.
        MoveTo(here + Normalized(here - HeroPosition()) * FarDistance(), normalMovePars.mSpeed_use, correctInterval,
               true, true);
    } else if (isTooFar) {
        // Coming back into the band does not clear this flag; getting too near does.
        isTracePlayer = true;
    }
}

void SimpleLongAtkAI::WanderMove() {
    wanderLastTimeMoveTime = Time::Now();
    // Each axis is drawn separately, so a diagonal goal can lie up to about 1.4 times the far
    // distance away.
    const Vec3 offset{Random::Float(-FarDistance(), FarDistance()), Random::Float(-FarDistance(), FarDistance()), 0};
    MoveTo(Object().Position() + offset, normalMovePars.mSpeed_use, mWanderInterval, true, true);
}

void SimpleLongAtkAI::StartShoot() {
    enemyItem->enemyState = EnemyState::SuperArmor;
    CorrectDir(HeroPosition());
    gun->Shoot();
    gun->shootEnd_cb.Add(this, &SimpleLongAtkAI::ShootEnd);
    isCanShoot = false;
    isCanMove = false;
    // This also clears `isMove`, which holds back distance checks, hops and wandering during the
    // shot.
    Stop();
}

void SimpleLongAtkAI::ShootEnd() {
    // The cooldown counts from the end of a shot, so a long burst does not shorten the pause after
    // it.
    Delay(this, mShootCD, [this] { isCanShoot = true; });
    isCanMove = true;
    Begin();
    enemyItem->enemyState = EnemyState::NormalLive;
    // `StartShoot` adds the handler again for each shot, so leaving it would make the next end run
    // twice.
    gun->shootEnd_cb.Remove(this, &SimpleLongAtkAI::ShootEnd);
}

}  // namespace Quorvan
