#pragma once

#include "foundation/time/qv_timer.h"
#include "gameplay/enemies/simple_bat_ai.h"

namespace Quorvan {

/// Between attack windows.
class EnemyNormalMoveState : public FSM::State<SimpleBatAI> {
public:
    static constexpr const char* kName = "EnemyNormalMoveState";

    using State::State;
    void OnEnter() override;
    void OnUpdate() override;

private:
    void Hop();

    QVTimer atkTimer;
};

/// The attack window. The phases of each attack run in a machine of their own.
class EnemyNormalAtkState : public FSM::CompositeState<SimpleBatAI> {
public:
    static constexpr const char* kName = "EnemyNormalAtkState";

    FSM::HierarchicalStateMachine hsm_AtkState;

    EnemyNormalAtkState(SimpleBatAI& owner, FSM::HierarchicalStateMachine& hsm);
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

private:
    FSM::StateList MakePhases();
    bool IsIdle() const;
    void AttackOrLeave();

    QVTimer timer_atkStateContinue;
    QVTimer timer_normal2AtkStateIdle;
    bool isCanMove = false;  ///< The pause that opens the window is over.
};

/// No attack is under way.
class EnemyNormalAttackingNoneState : public FSM::State<SimpleBatAI> {
public:
    static constexpr const char* kName = "EnemyNormalAttackingNoneState";

    using State::State;
};

/// The wind-up.
class EnemyNormalAttackingStartState : public FSM::State<SimpleBatAI> {
public:
    static constexpr const char* kName = "EnemyNormalAttackingStartState";

    using State::State;
    void OnEnter() override;
};

/// The telegraph fills.
class EnemyNormalAttackingLoopState : public FSM::State<SimpleBatAI> {
public:
    static constexpr const char* kName = "EnemyNormalAttackingLoopState";

    using State::State;
    void OnEnter() override;
    void OnUpdate() override;

private:
    QVTimer timer_loopTime;
};

/// The strike and the recovery.
class EnemyNormalAttackingEndState : public FSM::State<SimpleBatAI> {
public:
    static constexpr const char* kName = "EnemyNormalAttackingEndState";

    using State::State;
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

private:
    QVTimer timer;
};

}  // namespace Quorvan
