/*
 * Runs a bat's two main behaviours: hopping about until a cooldown ends, and an attack window in
 * which single attacks pass through wind-up, fill and strike. The window updates a nested machine
 * for those phases itself. `owner.isCanAtk` links the two levels: starting an attack clears it,
 * the end phase decides whether it comes back, and the window closes at a range check that finds
 * it false or the time used up.
 */
#include "gameplay/enemies/bat_states.h"

#include "foundation/time/date_time_manager.h"
#include "gameplay/enemies/a_star_mgr.h"
#include "gameplay/enemies/enemy_ani_item.h"
#include "gameplay/enemies/enemy_pool_item.h"

namespace Quorvan {
namespace {

constexpr int kFramesPerRangeCheck = 5;
constexpr float kLoopSlack = 0.02f;  ///< Seconds by which the phase outlasts its telegraph's filling.

}  // namespace

void EnemyNormalMoveState::OnEnter() {
    atkTimer.SetDuration(owner.mAtkCD);
    // Entering either state replaces this handler, so the owner's hops follow the state entered
    // last.
    owner.handler_SimpleMoveAc = [this] { Hop(); };
    owner.InitMoveState();
    owner.enemyMovePars_use = &owner.normalMovePars;
}

void EnemyNormalMoveState::OnUpdate() {
    atkTimer.Update();
    if (atkTimer.IsEnd()) hsm.ChangeState(EnemyNormalAtkState::kName);
}

void EnemyNormalMoveState::Hop() {
    const bool wanders = owner.aiMoveState == SimpleBatAiMoveState::游荡;
    owner.tmpEndPos = ToVec2(wanders ? AStarMgr::Instance().GetRandomPointInGraph() : SimpleBatAI::PointNearHero());
    owner.Hop(owner.normalMovePars, ToVec3(owner.tmpEndPos));
}

EnemyNormalAtkState::EnemyNormalAtkState(SimpleBatAI& owner, FSM::HierarchicalStateMachine& hsm)
    : CompositeState(owner, hsm) {
    hsm_AtkState.Init(MakePhases(), EnemyNormalAttackingNoneState::kName);
    Init(MakePhases(), EnemyNormalAttackingNoneState::kName);
}

FSM::StateList EnemyNormalAtkState::MakePhases() {
    // The phases are bound to `hsm_AtkState`, so the changes they make through `hsm` move the
    // attack along without leaving the window.
    return FSM::MakeStates<EnemyNormalAttackingNoneState, EnemyNormalAttackingStartState, EnemyNormalAttackingLoopState,
                           EnemyNormalAttackingEndState>(owner, hsm_AtkState);
}

void EnemyNormalAtkState::OnEnter() {
    CompositeState::OnEnter();
    owner.Animation().PlayNormal2AtkStateAni();
    timer_atkStateContinue.SetDuration(owner.mAtkStateContinueTime_use);
    timer_normal2AtkStateIdle.SetDuration(owner.normal2AtkStateIdleTime);
    owner.Stop();
    // Attacks wait for this flag too, so the window opens with a pause in which the bat neither
    // hops nor strikes.
    isCanMove = false;
    owner.handler_SimpleMoveAc = [this] { owner.Hop(owner.atkMovePar, SimpleBatAI::PointNearHero()); };
    owner.isCanAtk = true;
    owner.enemyMovePars_use = &owner.atkMovePar;
    // `OnExit` sets this back, so it lasts as long as the window.
    owner.enemyItem->enemyState = EnemyState::FakeSuperArmor_0;
}

void EnemyNormalAtkState::OnUpdate() {
    hsm_AtkState.Update();
    timer_atkStateContinue.Update();
    // The idle timer runs only until the pause is over, so `Begin` follows the `Stop` made on
    // entry once per window.
    if (!isCanMove) {
        timer_normal2AtkStateIdle.Update();
        isCanMove = timer_normal2AtkStateIdle.IsEnd() && IsIdle();
        if (isCanMove) owner.Begin();
    }
    // Runs on frames such as 100 and 105, and only between attacks, so the end of the window's
    // time does not cut short an attack under way.
    if (DateTimeManager::Instance().frameCount % kFramesPerRangeCheck == 0 && IsIdle()) AttackOrLeave();
}

void EnemyNormalAtkState::OnExit() {
    CompositeState::OnExit();
    owner.enemyItem->enemyState = EnemyState::NormalLive;
}

bool EnemyNormalAtkState::IsIdle() const {
    return hsm_AtkState.In(EnemyNormalAttackingNoneState::kName);
}

void EnemyNormalAtkState::AttackOrLeave() {
    if (timer_atkStateContinue.IsEnd() || !owner.isCanAtk) {
        owner.AtkMoveStateTimeEnd();
    } else if (isCanMove && owner.IsInAtkRange()) {
        owner.isCanAtk = false;
        hsm_AtkState.ChangeState(EnemyNormalAttackingStartState::kName);
    }
}

void EnemyNormalAttackingStartState::OnEnter() {
    owner.Stop();
    // This is the owner's flag, not the window state's member of the same name.
    owner.isCanMove = false;
    // A bomb that is killed while it winds up has exploded by the time the wind-up would end.
    owner.AtkNormalStart([this] {
        if (hsm.In(kName)) hsm.ChangeState(EnemyNormalAttackingLoopState::kName);
    });
}

void EnemyNormalAttackingLoopState::OnEnter() {
    // An `atkLoopTime` of 0.5 gives a phase of 0.52 seconds.
    timer_loopTime.SetDuration(owner.atkLoopTime + kLoopSlack);
    owner.AtkNormalLoop();
}

void EnemyNormalAttackingLoopState::OnUpdate() {
    timer_loopTime.Update();
    if (timer_loopTime.IsEnd()) hsm.ChangeState(EnemyNormalAttackingEndState::kName);
}

void EnemyNormalAttackingEndState::OnEnter() {
    owner.AtkNormalEnd_Enter();
    timer.SetDuration(owner.atkEndDelay);
}

void EnemyNormalAttackingEndState::OnUpdate() {
    timer.Update();
    // This phase makes no state change itself; it leaves that to the owner's call.
    if (timer.IsEnd()) owner.AtkNormalEnd_Exit();
}

void EnemyNormalAttackingEndState::OnExit() {
    // With `isAtkedAcBack2NormalMove` set, the flag stays false and the next range check closes
    // the window after one attack. Otherwise another attack may start while time is left.
    owner.isCanAtk = !owner.isAtkedAcBack2NormalMove;
    owner.InitMoveState();
}

}  // namespace Quorvan
