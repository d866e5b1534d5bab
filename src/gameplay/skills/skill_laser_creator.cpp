/*
 * Trails the hero every frame and, on thinned-out physics steps, runs a cycle of cooldown, charge
 * and shot. `ShootLaser_Start` begins the charge and its delay calls `ShootLaser_End`, which
 * checks the target again before firing a pooled laser. `isTrigger` marks the charge, and
 * `shootTarget` carries the chosen enemy from one to the other. The drone stays hidden until items
 * are added, and is hidden again when the skill is cleared.
 */
#include "gameplay/skills/skill_laser_creator.h"

#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/register_component.h"
#include "engine/scene/time.h"
#include "foundation/pools/pool_manager.h"
#include "foundation/sound_manager.h"
#include "foundation/state/game_manager.h"
#include "foundation/state/global_proparty.h"
#include "foundation/time/date_time_manager.h"
#include "gameplay/enemies/enemy_manager.h"
#include "gameplay/enemies/enemy_pool_item.h"
#include "gameplay/levels/camera/impulse_mgr.h"
#include "gameplay/weapons/bullet_pool.h"

namespace Quorvan {
namespace {

constexpr int kFramesPerTick = 5;

}  // namespace

REGISTER_COMPONENT(Skill_LaserCreator, TCO_GoSkillBaseCreator, skillLaserData, atkRange_pow, atkInterval, atkDelay,
                   array_colors, id_laserPoolItem, followRaDis_pow, followMoveSpeed, ani, go_laserCreator);

void Skill_LaserCreator::OnCreate() {
    mBP = &PoolManager::GetPool<BulletPool>();
    intervalTimer.SetDuration(atkInterval);
    // Picks raise `atkNum` in the laser data itself, so the starting value is kept here for
    // `ClearData`.
    oriAtkNum = skillLaserData.atkNum;
    trs_playerTrs = GlobalProparty::PlayerTrs;
    hash_AtkStorageTri = Animator::Hash("AtkStorage");
    hash_AtkEndTri = Animator::Hash("AtkEnd");
    hash_Idle = Animator::Hash("Idle");
    array_selfSpriteRender = Object().GetAllInChildren<SpriteRenderer>();
    // Must follow the sprite search above, since it switches off what that search found.
    HideRender();
}

void Skill_LaserCreator::AddItems(int num) {
    TCO_GoSkillBaseCreator::AddItems(num);
    skillLaserData.atkNum += num;
    ShowRender();
}

void Skill_LaserCreator::ClearData() {
    TCO_GoSkillBaseCreator::ClearData();
    skillLaserData.atkNum = oriAtkNum;
    HideRender();
}

void Skill_LaserCreator::SetShown(bool shown) {
    for (const Handle<SpriteRenderer>& sprite : array_selfSpriteRender) sprite->SetEnabled(shown);
    go_laserCreator->SetActive(shown);
}

void Skill_LaserCreator::OnFrame() {
    const Vec3 hero = trs_playerTrs->Position();
    // Both sides are squared distances: the default of 2 lets the drone idle within about 1.41
    // units of the hero.
    if (DistanceSquared(Object().Position(), hero) <= followRaDis_pow) return;
    Object().SetPosition(
        MoveTowards(Object().Position(), hero, followMoveSpeed * DateTimeManager::Instance().deltaTime));
}

void Skill_LaserCreator::OnPhysicsStep() {
    if (!isCanRun || DateTimeManager::Instance().frameCount % kFramesPerTick != 0 || !GameManager::IsGameFight())
        return;
    // Only frame counts divisible by five get this far, so each tick credits five steps at once.
    // Outside a fight, or while the skill may not run, the cooldown stands still.
    intervalTimer.Update(Time::kPhysicsStep * kFramesPerTick);
    // The timer stays ended for the whole charge, because only a shot resets it; `isTrigger` is
    // what prevents a second charge. The target search comes last, so it runs only when a charge
    // could begin.
    if (intervalTimer.IsEnd() && !isTrigger && AcquireTarget()) ShootLaser_Start();
}

bool Skill_LaserCreator::IsTargetCanBeAtk() const {
    return EnemyManager::IsEnemyItemValid(shootTarget);
}

void Skill_LaserCreator::SearchEnemyTarget() {
    shootTarget = EnemyManager::Instance().GetAtkRangeNearestEnemyItem(Object().Position(), atkRange_pow);
}

bool Skill_LaserCreator::AcquireTarget() {
    if (!IsTargetCanBeAtk()) SearchEnemyTarget();
    return IsTargetCanBeAtk();
}

void Skill_LaserCreator::ShootLaser_Start() {
    SoundManager::Instance().Play(SoundId::LaserStorage);
    ani->SetTrigger(hash_AtkStorageTri);
    isTrigger = true;
    Delay(this, atkDelay, [this] { ShootLaser_End(); });
}

void Skill_LaserCreator::ShootLaser_End() {
    // Cleared before the target check, so that a cancelled shot also leaves the drone ready to
    // charge again.
    isTrigger = false;
    // The enemy may have become invalid during the charge, in which case another is sought. If
    // there is none, the cooldown is not restarted, and the next tick that finds an enemy charges
    // at once.
    if (!AcquireTarget()) {
        ani->SetTrigger(hash_Idle);
        return;
    }
    ani->SetTrigger(hash_AtkEndTri);
    intervalTimer.SetDuration(atkInterval);
    // The index keeps counting and the modulo wraps it: three colours give 0, 1, 2, 0. An empty
    // list leaves the colour in the data as it is.
    if (!array_colors.empty()) skillLaserData.color_laserItem = array_colors[colorIndex++ % array_colors.size()];
    SoundManager::Instance().Play(SoundId::LaserShoot);
    ImpulseMgr::Instance().PlayImpuse(ImpulseMgr::kLaserImpulse, {0, -1});

    cs_laserItem =
        mBP->GetBullet<Skill_LaserItem>(Bullet_PoolItemType::TCO_LaserItem, Object().Position(), Object().Right());
    if (cs_laserItem) cs_laserItem->InitInfo(shootTarget->Object(), skillLaserData);
    // Forgotten after each shot, so the next charge picks the nearest enemy afresh. This happens
    // even if the pool gave no laser; the cooldown is spent then too.
    shootTarget = nullptr;
}

}  // namespace Quorvan
