/*
 * Drives a close-range fighter through a state machine with two top states, moving about and an
 * attack window that has phases of its own. The states call back into this class for each step of
 * a strike: wind-up, telegraph, end and return to moving. The base class still decides when a hop
 * is due, but the hop itself comes from `handler_SimpleMoveAc`. `OnStart` has to run before a
 * phase is queried or forced, as it sets `atkCompositeState`.
 */
#include "gameplay/enemies/simple_bat_ai.h"

#include "engine/scene/register_component.h"
#include "foundation/utils/vector_extension.h"
#include "gameplay/enemies/bat_states.h"
#include "gameplay/enemies/enemy_ani_item.h"
#include "gameplay/enemies/enemy_attack_range.h"
#include "gameplay/enemies/enemy_pool_item.h"
#include "gameplay/levels/effects/effects_pool.h"

namespace Quorvan {

REGISTER_COMPONENT(SimpleBatAI, SimpleEnemyAI, aiMoveState, atkCD, atkMovePar, atkStateContinueTime,
                   isAtkedAcBack2NormalMove, atkRange_pow, normal2AtkStateIdleTime, atkLoopTime, atkNumDelay,
                   atkEndDelay, atkRangeScale, atkRangeId, atkEfId, isAtkRangeShow);

void SimpleBatAI::OnStart() {
    // The base class draws values for `normalMovePars` only, so this set needs its own draw.
    atkMovePar.InitInfo();
    SimpleEnemyAI::OnStart();
    mAtkCD = VectorExtension::GetFloatRandomNum(atkCD);
    mAtkStateContinueTime_use = VectorExtension::GetFloatRandomNum(atkStateContinueTime);

    auto attackWindow = std::make_unique<EnemyNormalAtkState>(*this, hsm);
    // The plain pointer is taken before ownership moves into the list, and stays valid as long as
    // `hsm` keeps the state.
    atkCompositeState = attackWindow.get();
    FSM::StateList states = FSM::MakeStates<EnemyNormalMoveState>(*this, hsm);
    states.push_back(std::move(attackWindow));
    hsm.Init(std::move(states), EnemyNormalMoveState::kName);
}

void SimpleBatAI::OnFrame() {
    // States go first, so a change made in this frame already applies when the base class looks
    // for a due hop.
    hsm.Update();
    SimpleEnemyAI::OnFrame();
}

void SimpleBatAI::SimpleMove() {
    handler_SimpleMoveAc();
}

void SimpleBatAI::InitMoveState() {
    isCanMove = true;
    Begin();
    enemyItem->enemyState = EnemyState::NormalLive;
}

bool SimpleBatAI::IsInAtkRange() const {
    // Both sides are squares, which saves a root: the default 4 means closer than 2 units, and
    // exactly 2 is out of range.
    return DistanceSquared(ToVec2(HeroPosition()), Object().Position2D()) < atkRange_pow;
}

void SimpleBatAI::ForceChangeCompositeAtkHsm(const std::string& phase) {
    atkCompositeState->hsm_AtkState.ForceChangeState(phase);
}

bool SimpleBatAI::IsAtkStateIn(const std::string& phase) const {
    return atkCompositeState->hsm_AtkState.In(phase);
}

EnemyAniItem_Bat& SimpleBatAI::Animation() const {
    return dynamic_cast<EnemyAniItem_Bat&>(*enemyItem->m_aniItem);
}

void SimpleBatAI::AtkNormalStart(Action callback) {
    // A trigger left over from an earlier attack could end this wind-up early, so it is cleared
    // before the animation plays.
    Animation().ResetNormalATKTrigger();
    Animation().PlayNormalATK(std::move(callback));
}

void SimpleBatAI::AtkNormalLoop() {
    // The telegraph points right and the enemy faces left.
    constexpr Vec3 kAhead{0, 0, 180};
    auto* area = dynamic_cast<EnemyAttackRange_Sector*>(EffectsPool::Get().GetEffect(atkRangeId, Object(), kAhead));
    // Stored before the null check, so a failed fetch leaves null here and not the telegraph of
    // the previous strike.
    attackRange = area;
    if (!area) return;
    area->atkNum = enemyItem->GetAtkNum(true);
    area->atkEfId = atkEfId;
    area->enterEndStateDelayTime = atkNumDelay;
    area->isRangeShow = isAtkRangeShow;
    area->StartHsm(atkLoopTime, 0, atkRangeScale, 1);
}

void SimpleBatAI::AtkNormalEnd_Enter() {
    Animation().SetNormalATK_Trigger();
}

void SimpleBatAI::AtkNormalEnd_Exit() {
    ForceChangeCompositeAtkHsm(EnemyNormalAttackingNoneState::kName);
}

void SimpleBatAI::AtkMoveStateTimeEnd() {
    Animation().SetAniAtkState(false);
    hsm.ChangeState(EnemyNormalMoveState::kName);
}

}  // namespace Quorvan
