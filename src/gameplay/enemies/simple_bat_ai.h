#pragma once

#include "foundation/fsm/hierarchical_state_machine.h"
#include "gameplay/enemies/simple_enemy_ai.h"

namespace Quorvan {

class EnemyAniItem_Bat;
class EnemyNormalAtkState;

enum class SimpleBatAiMoveState {
    追踪,  ///< Chases the hero.
    游荡,  ///< Wanders about the room.
};
DESCRIBE_ENUM(SimpleBatAiMoveState, 追踪, 游荡)

/// An enemy that fights at close range. It takes turns between moving about and an attack window, in which it goes for
/// the hero and strikes the area of a telegraph whenever it reaches him. Its states are in bat_states.h.
class SimpleBatAI : public SimpleEnemyAI {
public:
    SimpleBatAiMoveState aiMoveState = SimpleBatAiMoveState::追踪;
    Vec2 atkCD{2, 4};  ///< Seconds between attack windows.
    float mAtkCD = 3;
    EnemyMoveParameter atkMovePar;
    Vec2 atkStateContinueTime{5, 6};  ///< The length of a window.
    float mAtkStateContinueTime_use = 0;
    bool isAtkedAcBack2NormalMove = false;  ///< One attack ends the window.
    bool isCanAtk = false;
    float atkRange_pow = 4;
    float normal2AtkStateIdleTime = 0.5f;  ///< It hangs still for this long as a window opens.
    float atkLoopTime = 1;                 ///< The telegraph fills,
    float atkNumDelay = 0.1f;              ///< strikes this much later,
    float atkEndDelay = 0.3f;              ///< and the enemy recovers.
    float atkRangeScale = 1;
    int atkRangeId = 100;  ///< Effect ids: the telegraph,
    int atkEfId = 200;     ///< and the strike.
    bool isAtkRangeShow = false;

    FSM::HierarchicalStateMachine hsm;
    EnemyNormalAtkState* atkCompositeState = nullptr;  ///< Owned by `hsm`.
    Action handler_SimpleMoveAc;                       ///< The current state's hop.
    Vec2 tmpEndPos{0, 0};                              ///< Where the last hop between windows was headed.

    void SimpleMove() override;
    void InitMoveState();
    bool IsInAtkRange() const;
    void ForceChangeCompositeAtkHsm(const std::string& phase);
    bool IsAtkStateIn(const std::string& phase) const;
    EnemyAniItem_Bat& Animation() const;

    /// `callback` runs when the wind-up is over.
    virtual void AtkNormalStart(Action callback);
    virtual void AtkNormalLoop();
    virtual void AtkNormalEnd_Enter();
    virtual void AtkNormalEnd_Exit();
    virtual void AtkMoveStateTimeEnd();

protected:
    void OnStart() override;
    void OnFrame() override;
};

}  // namespace Quorvan
