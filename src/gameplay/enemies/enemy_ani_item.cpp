/*
 * Turns an enemy's actions into plays, triggers and flags on its animator. Creation finds the
 * animator, and for a bat also the hashes and the wind-up clip's length, so the other methods need
 * it to have run. The end of a bat's wind-up is timed from that length, not reported by the
 * animator.
 */
#include "gameplay/enemies/enemy_ani_item.h"

#include "engine/animation/animator.h"
#include "engine/scene/register_component.h"
#include "engine/timing/delay.h"
#include "foundation/animator_manager.h"

namespace Quorvan {

REGISTER_COMPONENT(EnemyAniItemBase, Component);
REGISTER_COMPONENT(EnemyAniItem_Bat, EnemyAniItemBase, atkStartStateSpeed, AtkStartAniClip);
REGISTER_COMPONENT(EnemyAniItem_EMo, EnemyAniItemBase);
REGISTER_COMPONENT(EnemyAniItem_SelfBomb, EnemyAniItem_Bat);

void EnemyAniItemBase::OnCreate() {
    m_ani = Object().Get<Animator>();
}

void EnemyAniItemBase::PlayHurtAni() {
    m_ani->Play(AnimatorManager::hash_hurt, 0, 0);
}

void EnemyAniItemBase::PlayNormalATK(Action /*callback*/) {
    m_ani->Play(AnimatorManager::hash_NormalATK_Start);
}

void EnemyAniItemBase::PlayMoveAni() {
    m_ani->Play(AnimatorManager::hash_move);
}

void EnemyAniItemBase::SetNormalATK_Trigger() {
    m_ani->SetTrigger(AnimatorManager::hash_NormalATK_End);
}

void EnemyAniItem_Bat::OnCreate() {
    // Has to come first, because it finds the animator that the clip lookup below needs.
    EnemyAniItemBase::OnCreate();
    hashBool_AtkState = Animator::Hash("AtkState");
    hashAni_Normal2AtkState = Animator::Hash("Normal2AtkState");
    atkStartTime = AnimatiorUtils::GetAnimatorClipLength(m_ani, AtkStartAniClip);
}

void EnemyAniItem_Bat::PlayNormalATK(Action callback) {
    EnemyAniItemBase::PlayNormalATK({});
    // A clip of 0.6 seconds at speed 2 calls back after 0.3. The speed is only used in this
    // division and is not passed to the animator here, so it has to match the animator's own and
    // must not be zero.
    Delay(this, atkStartTime / atkStartStateSpeed, std::move(callback));
}

void EnemyAniItem_Bat::ResetNormalATKTrigger() {
    m_ani->ResetTrigger(AnimatorManager::hash_NormalATK_End);
}

void EnemyAniItem_Bat::PlayNormal2AtkStateAni() {
    m_ani->Play(hashAni_Normal2AtkState);
    // The flag stays up until someone calls `SetAniAtkState(false)`.
    SetAniAtkState(true);
}

void EnemyAniItem_Bat::SetAniAtkState(bool attacking) {
    m_ani->SetBool(hashBool_AtkState, attacking);
}

}  // namespace Quorvan
