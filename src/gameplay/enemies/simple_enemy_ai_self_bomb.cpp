/*
 * Turns the attack of the base class into a single explosion that also kills the enemy. Reaching
 * the hero, running out of time and being killed all lead into the same attack phases, and leaving
 * the end phase runs the death sequence. `DeadBefore` puts an ordinary death off by leaving the
 * state at `Dying`, so the blast comes first.
 */
#include "gameplay/enemies/simple_enemy_ai_self_bomb.h"

#include "engine/physics/collider.h"
#include "engine/scene/register_component.h"
#include "engine/timing/delay.h"
#include "gameplay/enemies/bat_states.h"
#include "gameplay/enemies/enemy_attack_range.h"
#include "gameplay/enemies/enemy_hp_bar_be_follow.h"
#include "gameplay/enemies/enemy_pool_item.h"

namespace Quorvan {

REGISTER_COMPONENT(SimpleEnemyAi_SelfBomb, SimpleBatAI, isDeadImmediatelyBomb);

void SimpleEnemyAi_SelfBomb::OnStart() {
    SimpleBatAI::OnStart();
    enemyItem->handler_deadBefore.Add(this, &SimpleEnemyAi_SelfBomb::DeadBefore);
}

void SimpleEnemyAi_SelfBomb::AtkNormalStart(Action callback) {
    SimpleBatAI::AtkNormalStart(std::move(callback));
    enemyItem->enemyState = EnemyState::Dying;
}

void SimpleEnemyAi_SelfBomb::AtkNormalEnd_Exit() {
    constexpr float kLingerSeconds = 0.15f;
    // The end phase can be left more than once, and only the first time may schedule the death.
    if (std::exchange(hasExploded, true)) return;
    enemyItem->enemyState = EnemyState::Dead;
    Delay(this, kLingerSeconds, [this] { enemyItem->Do_Die_After(); });
}

void SimpleEnemyAi_SelfBomb::AtkMoveStateTimeEnd() {
    // The base class would go back to moving about here; this enemy starts its wind-up instead.
    JumpToPhase(EnemyNormalAttackingStartState::kName);
}

void SimpleEnemyAi_SelfBomb::DeadBefore() {
    Stop();
    isCanMove = false;
    enemyItem->selfCollider->SetEnabled(false);
    enemyItem->m_ui_hpBar->RemoveHpBar();
    // With a telegraph already out and no immediate blast wanted, neither branch runs and the
    // attack under way finishes by itself.
    if (isDeadImmediatelyBomb) {
        ExplodeNow();
    } else if (!attackRange) {
        JumpToPhase(EnemyNormalAttackingStartState::kName);
    }
    // Last, as opening the attack window arms it again, and a bomb that is going off is nobody's target.
    enemyItem->enemyState = EnemyState::Dying;
}

void SimpleEnemyAi_SelfBomb::ExplodeNow() {
    // Both times are cleared before the jump, because the loop phase copies them into the
    // telegraph it takes.
    atkLoopTime = 0;
    atkNumDelay = 0;
    if (!attackRange) return JumpToPhase(EnemyNormalAttackingLoopState::kName);

    // A telegraph that has struck is back in the pool, and may be another enemy's by now.
    if (attackRange->Object().Parent() == &Object()) attackRange->EndNow();
    // Checked so that an end phase already under way is not entered a second time.
    if (!IsAtkStateIn(EnemyNormalAttackingEndState::kName))
        ForceChangeCompositeAtkHsm(EnemyNormalAttackingEndState::kName);
}

void SimpleEnemyAi_SelfBomb::JumpToPhase(const std::string& phase) {
    // The window has to be open before a phase inside it is forced, so the outer change comes
    // first.
    hsm.ForceChangeState(EnemyNormalAtkState::kName);
    ForceChangeCompositeAtkHsm(phase);
}

}  // namespace Quorvan
