/*
 * Runs a ranged enemy's attack from warning to rest. Shoot picks a firing pattern; aimed fire lays
 * its telegraphs and lets OnFrame turn the gun after the hero for a while, whereas a list of
 * angles is swept without turning it. Both patterns hand their waves to FireWaves, which finishes
 * by restoring the pose and calling shootEnd_cb. Telegraphs and bullets share ForEachBullet, so
 * single shots and fans take the same path. OnStart draws the random times and fan size and must
 * run before the first Shoot.
 */
#include "gameplay/enemies/enemy_gun.h"

#include "engine/animation/animator.h"
#include "engine/scene/register_component.h"
#include "foundation/geometry/fan.h"
#include "foundation/pools/pool_manager.h"
#include "foundation/utils/vector_extension.h"
#include "gameplay/enemies/enemy_attack_range.h"
#include "gameplay/enemies/enemy_bullet.h"
#include "gameplay/enemies/simple_long_atk_ai.h"
#include "gameplay/levels/effects/effect_pool_item_type.h"
#include "gameplay/levels/effects/effects_pool.h"
#include "gameplay/weapons/bullet_pool.h"

namespace Quorvan {

REGISTER_COMPONENT(EnemyGun, Component, gunShootType, bulletId, array_shootAngle, intervalPerAngle, isFirstAimTarget,
                   waveNum, intervalPerWave, isMultipleBullet, multipleBullet_Num, multipleBullet_Angle,
                   multipleBullet_interval, bulletMoveSpeed, attackNum, shootRange_pow, lookAtTime, strageTime,
                   warningRangeWidth, fire_ef, trs_firePos, ani, isReverseForward, selfAI);

namespace {

constexpr float kTelegraphFlightSeconds = 3;  ///< A telegraph is as long as a bullet flies in this time.
constexpr float kRestSeconds = 1;

}  // namespace

void EnemyGun::OnStart() {
    oriGunRot = Object().LocalRotation();
    mStrageTime = VectorExtension::GetFloatRandomNum(strageTime);
    mLookAtTime = VectorExtension::GetFloatRandomNum(lookAtTime);
    mMultipleBullet_Num = VectorExtension::GetIntRandomNum(multipleBullet_Num);
    // Worked out once, so a later change of bulletMoveSpeed does not alter the telegraphs; a speed
    // of 30 gives a length of 90.
    sprintLength = bulletMoveSpeed * kTelegraphFlightSeconds;
}

void EnemyGun::OnFrame() {
    if (!isLookAtTarget) return;
    lookTimer.Update();
    SelfLookAt();
    // Cleared after the turn, so the frame that ends the timer still aims once; from then on the
    // barrel holds still through the charge.
    isLookAtTarget = !lookTimer.IsEnd();
}

bool EnemyGun::IsCanShoot_Func() const {
    // Both sides are squared, which saves a root: the default of 225 means 15 units, the edge
    // included.
    return DistanceSquared(SimpleEnemyAI::HeroPosition(), Object().Position()) <= shootRange_pow;
}

void EnemyGun::Shoot() {
    ani->Play("AtkLoop");
    switch (gunShootType) {
        case EnemyGunShootType::瞄准: ShootAimed(); break;
        case EnemyGunShootType::指定方向: ShootDefinedAngles(); break;
        case EnemyGunShootType::瞎打: break;
    }
}

void EnemyGun::ShootAimed() {
    // The telegraphs start from the barrel's direction at this moment, before the gun has turned.
    ForEachBullet(&EnemyGun::GetAttackRange, trs_firePos->Right());
    isLookAtTarget = mLookAtTime > 0;
    lookTimer.SetDuration(mLookAtTime);
    // With no time to follow the hero, OnFrame would never turn the gun, so it turns once here.
    if (!isLookAtTarget) SelfLookAt();
    // The direction is read when each wave fires and not now, so the bullets leave along the
    // barrel as aiming left it.
    FireWaves(mLookAtTime + mStrageTime, Chain().Do([this] { Fire(trs_firePos->Right()); }).Wait(intervalPerWave));
}

void EnemyGun::ShootDefinedAngles() {
    const float fanSeconds = multipleBullet_interval * static_cast<float>(mMultipleBullet_Num);
    Chain sweep;
    for (const int angle : array_shootAngle) {
        const auto fire = [this, angle] {
            // Measured anew for each angle, so a slow sweep keeps up with a moving hero.
            const Vec3 toHero = SimpleEnemyAI::HeroPosition() - trs_firePos->Position();
            Fire(Turned(isFirstAimTarget ? Normalized(toHero) : Vec3(0, 1, 0), static_cast<float>(angle)));
        };
        sweep.Do(fire).Wait(intervalPerAngle + fanSeconds);
    }
    // Each sweep runs by itself: with slow fans it outlasts its wave.
    const float waveSeconds =
        intervalPerWave + intervalPerAngle * static_cast<float>(array_shootAngle.size()) + fanSeconds;
    // With 4 angles 0.2 s apart, fans of 0.5 s and waves 0.1 s apart, a sweep lasts 2.8 s but a
    // wave only 1.4 s, so the next sweep starts halfway through.
    FireWaves(mStrageTime, Chain().Do([this, sweep] { sweep.Start(this); }).Wait(waveSeconds));
}

// Aiming for 1.5 s and charging for 1 s, then three waves of 0.1 s, bring the rest at 2.8 s and
// shootEnd_cb at 3.8 s. With no waves it still rests and reports the end; if the object is
// inactive when the waves are over, it does neither.
void EnemyGun::FireWaves(float charge, const Chain& wave) {
    const auto rest = [this] {
        if (!Object().IsActive()) return;
        Delay(this, kRestSeconds, [this] {
            Reset2Ori();
            shootEnd_cb();
        });
    };
    Chain().Wait(charge).Repeat(std::max(waveNum, 0), wave).Do(rest).Start(this);
}

void EnemyGun::Fire(Vec3 dir) {
    fire_ef->SetActive(false);
    fire_ef->SetActive(true);
    ForEachBullet(&EnemyGun::ShootBullet, dir);
}

void EnemyGun::ForEachBullet(void (EnemyGun::*action)(Vec3), Vec3 dir) {
    if (!isMultipleBullet) return (this->*action)(dir);
    RotateFirePosDir([this, action](Vec3 each) { (this->*action)(each); }, dir);
}

// All directions come from the one dir passed in, so a fan keeps its shape even if the gun turns
// meanwhile. At an interval of 0.1, three bullets leave at 0, 0.1 and 0.2 s; a count of 0 gives
// none.
void EnemyGun::RotateFirePosDir(const std::function<void(Vec3)>& action, Vec3 dir) {
    for (int i = 0; i < mMultipleBullet_Num; ++i) {
        const Vec3 each = Turned(dir, FanAngle(i, mMultipleBullet_Num, multipleBullet_Angle));
        if (i == 0 || multipleBullet_interval <= 0) {
            action(each);
        } else {
            // Action and direction are captured by value, because both are gone from the stack
            // when the delay runs out.
            Delay(this, multipleBullet_interval * static_cast<float>(i), [action, each] { action(each); });
        }
    }
}

void EnemyGun::GetAttackRange(Vec3 dir) {
    auto* line = dynamic_cast<EnemyAttackRange_Square*>(EffectsPool::Get().GetEffect_SetPar_SetPos_SetDir(
        Effect_PoolItemType::EnemyAttackRagne_Square, *trs_firePos, trs_firePos->Position(), dir));
    if (!line) return;
    // In a fan each line replaces the one before, so the AI holds the last one laid.
    selfAI->attackRange = line;
    line->isLookAt = false;
    line->isRangeShow = true;
    line->StartHsm(mStrageTime, mLookAtTime, sprintLength, warningRangeWidth);
}

void EnemyGun::ShootBullet(Vec3 dir) {
    auto* bullet = PoolManager::GetPool<BulletPool>().GetBullet<EnemyBullet>(static_cast<Bullet_PoolItemType>(bulletId),
                                                                             trs_firePos->Position());
    if (!bullet) return;
    bullet->InitInfo(bulletMoveSpeed, attackNum, dir);
    ani->Play("Atk", Animator::kAnyLayer, 0);
}

void EnemyGun::SelfLookAt() {
    const Vec3 hero = SimpleEnemyAI::HeroPosition();
    // Goes before the scaling below, which reads Dir() to choose the mirroring.
    selfAI->CorrectDir(hero);
    const Vec3 toHero = hero - Object().Position();
    Object().SetRight(isReverseForward ? -toHero : toHero);
    Object().SetLocalScale({1, selfAI->Dir() == ItemDir::Right ? -1 : 1, 1});
}

void EnemyGun::Reset2Ori() {
    Object().SetLocalScale(Vec3(1));
    Object().SetLocalRotation(oriGunRot);
}

}  // namespace Quorvan
