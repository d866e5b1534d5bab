/*
 * Runs the sword's fight cycle of turning, swinging and tracking. The states share the owner's
 * interval timer, which decides when a swing is due, and GameManager::isSwordAtk, which Ani sets
 * and None clears.
 */
#include "gameplay/weapons/sword_states.h"

#include "foundation/state/game_manager.h"
#include "gameplay/hero/player_ani.h"
#include "gameplay/hero/player_manager.h"
#include "gameplay/weapons/player_sword.h"
#include "gameplay/weapons/sword_atk.h"

namespace Quorvan {
namespace {

constexpr float kExitSeconds = 0.1f;

}  // namespace

void NoneState_PlayerSword::OnEnter() {
    GameManager::isSwordAtk = false;
}

void AniState_PlayerSword::OnEnter() {
    owner.SetLookAtTarget();
    owner.SetLocalScaleInRot();
    timer.SetDuration(owner.change2CloseIdleTime);
    GameManager::isSwordAtk = true;
}

// Waits out the turn first, then swings only if the target can be hit and the interval has run
// out.
void AniState_PlayerSword::OnUpdate() {
    if (!timer.IsEnd()) {
        timer.Update();
    } else if (owner.isCanAtk()) {
        const bool isDue = owner.timer_SwordIntervalSurplus.IsEnd();
        hsm.ChangeState(isDue ? AttackState__PlayerSword::kName : LookAtState__PlayerSword::kName);
    } else {
        // The target died, or is behind him on a wall. Tracking finds the next, or lets go.
        hsm.ChangeState(LookAtState__PlayerSword::kName);
    }
}

// Takes over what is left of the interval on entry, so time already waited in another state
// counts.
void LookAtState__PlayerSword::OnEnter() {
    timer.SetDuration(owner.timer_SwordIntervalSurplus.RemainTime());
}

void LookAtState__PlayerSword::OnUpdate() {
    timer.Update();
    // When the time is up but the target is out of reach, tracking goes on and this test repeats
    // on each update.
    if (timer.IsEnd() && owner.isCanAtk()) {
        hsm.ChangeState(AttackState__PlayerSword::kName);
    } else {
        owner.SetLookAtTarget();
        owner.SetLocalScaleInRot();
    }
}

void AttackState__PlayerSword::OnEnter() {
    const Vec3 startDir = owner.Object().Right();
    // The corrected wave time must be in place before the sequence is built, because the intervals
    // are read at that moment. The direction is captured on entry too, so the hit keeps it even if
    // the sword turns during the wind-up.
    owner.CorrectSwordWaveTime();
    PlayerManager::Instance().ani->PlaySwordAtk();
    atkSq = Tween::Sequence(owner)
                .AppendInterval(owner.handUpTime)
                .AppendCallback([this, startDir] { owner.StartAtk(startDir); })
                .AppendInterval(owner.waveTime)
                .OnComplete([this] {
                    hsm.ChangeState(LookAtState__PlayerSword::kName);
                    owner.ResetTimerIntimer();
                });
}

// Also runs when a swing is cut short. Without the kill, a pending callback could open the
// collider or change state after the sword has left.
void AttackState__PlayerSword::OnExit() {
    owner.swordAtk->Close();
    atkSq.Kill();
}

// Holds for a tenth of a second before None, so isSwordAtk is not cleared at once.
void ExitState__PlayerSword::OnEnter() {
    timer.SetDuration(kExitSeconds);
}

void ExitState__PlayerSword::OnUpdate() {
    timer.Update();
    if (timer.IsEnd()) hsm.ChangeState(NoneState_PlayerSword::kName);
}

}  // namespace Quorvan
