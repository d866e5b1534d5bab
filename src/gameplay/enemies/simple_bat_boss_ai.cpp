/*
 * Adds a dash to the base behaviour, in a cycle of charging, dashing, resting and cooling down.
 * `OnFrame` starts it when the hero is near, the telegraph's handlers carry it from aiming to the
 * dash, and the mover's time-out ends it. Hops are held off by `isMove` from the charge until the
 * rest is over, and `isCanSetSprint` keeps a second dash from starting before the cooldown has
 * passed. Speed and duration are drawn once, so the length of the lane is fixed for each enemy.
 */
#include "gameplay/enemies/simple_bat_boss_ai.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/scene/register_component.h"
#include "engine/timing/delay.h"
#include "foundation/state/constants.h"
#include "foundation/utils/vector_extension.h"
#include "gameplay/enemies/enemy_ani_item.h"
#include "gameplay/enemies/enemy_attack_range.h"
#include "gameplay/enemies/enemy_pool_item.h"
#include "gameplay/enemies/move2_target.h"
#include "gameplay/levels/camera/impulse_mgr.h"
#include "gameplay/levels/effects/effect_pool_item_type.h"
#include "gameplay/levels/effects/effects_pool.h"

namespace Quorvan {

REGISTER_COMPONENT(SimpleBatBossAi, SimpleEnemyAI, sprintRange_pow, atkCol, sprintSpeed, sprintTime,
                   sprintStorageTime_Look, sprintStorageTime_ProgressRun, sprintRangeWidth, sprintEndDelayTime,
                   sprintCD, trs_atcBone, isAttackRangeShow, isSprintOnWallImpulse, SprintOnWallImpulseId);

void SimpleBatBossAi::OnCreate() {
    SimpleEnemyAI::OnCreate();
    // The pose is saved before a dash can turn the bone, and `Reset2Ori` goes back to it.
    ori_quaEuler = trs_atcBone->LocalEuler();
}

void SimpleBatBossAi::OnStart() {
    SimpleEnemyAI::OnStart();
    mSprintCD = VectorExtension::GetFloatRandomNum(sprintCD);
    mSprintSpeed = VectorExtension::GetFloatRandomNum(sprintSpeed);
    mSpringTime = VectorExtension::GetFloatRandomNum(sprintTime);
    // The lane is as long as the dash can travel: 10 units a second for 1.5 seconds gives 15
    // units.
    sprintLength = mSpringTime * mSprintSpeed;
    // Starting from the end of a dash turns `atkCol` off and makes the first dash wait out a full
    // cooldown.
    SprintSkillEnd();
}

void SimpleBatBossAi::OnFrame() {
    SimpleEnemyAI::OnFrame();
    // The range is a square, so the default 16 means 4 units, with the edge included.
    if (isCanSetSprint && SqrDistanceToHero() <= sprintRange_pow) SetSprintSkill();
}

void SimpleBatBossAi::SetSprintSkill() {
    auto* lane = dynamic_cast<EnemyAttackRange_Square*>(
        EffectsPool::Get().GetEffect(Effect_PoolItemType::EnemyAttackRagne_Square, Object(), Vec3(0)));
    // Nothing has been changed yet, so without a telegraph the enemy carries on and tries again
    // next frame.
    if (!lane) return;
    enemyItem->enemyState = EnemyState::SuperArmor;
    // The end of a daze would otherwise set it hopping in the middle of the dash.
    enemyItem->CancelRepel();
    isCanSetSprint = false;
    Stop();
    isCanMove = false;
    sprintState = SprintState::Storage;
    PlayAni_Sprint_XL();

    attackRange = lane;
    lane->handler_WarningRuning_Look.Add(this, &SimpleBatBossAi::SprintStorage_Look);
    lane->handler_EndEnter.Add(this, &SimpleBatBossAi::SprintStorage_End);
    lane->isRangeShow = isAttackRangeShow;
    lane->isLookAt = true;
    lane->StartHsm(sprintStorageTime_ProgressRun, sprintStorageTime_Look, sprintLength, sprintRangeWidth);
}

void SimpleBatBossAi::SprintStorage_Look() {
    CorrectDir(HeroPosition());
}

void SimpleBatBossAi::SprintStorage_End() {
    // Target and direction are read first, while the telegraph still belongs to this enemy.
    sprintTarget = dynamic_cast<EnemyAttackRange_Square&>(*attackRange).targetPos;
    trs_atcBone->SetRight(attackRange->Object().Right());
    atkCol->SetEnabled(true);
    moveCtrl->onTimeComplete.Add(this, &SimpleBatBossAi::SprintSkillEnd);
    // `Stop` halted the mover and a straight move does not restart it. The mover is started
    // directly because `Begin` of this class would also set `isMove` and let a hop break into the
    // dash.
    moveCtrl->Begin();
    isCanMove = true;
    sprintState = SprintState::Sprinting;
    PlayAni_Sprint_ZJ();
    // The lane may end on the face of a wall, where half of the body would be in the rock.
    const Vec3 stop = MoveTowards(sprintTarget, Object().Position(), moveCtrl->radius);
    // The goal is pulled back by the body's radius: from 0 towards 10 with a radius of 0.5 it
    // stops at 9.5. The dash still lasts its full time, so `atkCol` stays on for a moment after
    // arrival.
    MoveTo(stop, mSprintSpeed, mSpringTime, false, false);
}

void SimpleBatBossAi::SprintSkillEnd() {
    atkCol->SetEnabled(false);
    sprintState = SprintState::EndStop;
    enemyItem->enemyState = EnemyState::NormalLive;
    // Both delays count from this moment, so the rest is part of the cooldown: with 0.5 and 5
    // seconds, hops resume at 0.5 and a dash is possible at 5.
    Delay(this, sprintEndDelayTime, [this] {
        Reset2Ori();
        PlayAni_Move();
        sprintState = SprintState::TheEnd;
        // Setting the flag is enough here, as the next hop follows a path and so starts the mover
        // itself.
        isMove = true;
    });
    Delay(this, mSprintCD, [this] { isCanSetSprint = true; });
    moveCtrl->onTimeComplete.Remove(this, &SimpleBatBossAi::SprintSkillEnd);
}

void SimpleBatBossAi::Reset2Ori() {
    trs_atcBone->SetLocalEuler(ori_quaEuler);
}

void SimpleBatBossAi::PlayAni_Sprint_XL() {
    enemyItem->m_aniItem->m_ani->Play("enemy_sprint_xl");
}

void SimpleBatBossAi::PlayAni_Sprint_ZJ() {
    enemyItem->m_aniItem->m_ani->Play("enemy_sprint_zj");
}

void SimpleBatBossAi::PlayAni_Move() {
    enemyItem->m_aniItem->PlayMoveAni();
}

bool SimpleBatBossAi::IsSprintingTrigger(const Collider& other) const {
    // The state alone would also accept contacts made by another collider of the enemy, so
    // `atkCol` itself has to be touching.
    return sprintState == SprintState::Sprinting && atkCol->IsTouching(other);
}

void SimpleBatBossAi::OnOverlapBegin(Collider& other) {
    if (!IsSprintingTrigger(other)) return;
    if (other.Object().tag == Mtags::tag_player) {
        enemyItem->AtkPlayer(true);
    } else if (other.Object().tag == Mtags::tag_SceneGoBoder && isSprintOnWallImpulse) {
        // The jolt points along what is left of the dash, from the enemy to its target.
        ImpulseMgr::Instance().PlayImpuse(SprintOnWallImpulseId, ToVec2(sprintTarget - Object().Position()));
    }
}

}  // namespace Quorvan
