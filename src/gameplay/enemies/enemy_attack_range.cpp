/*
 * Drives a telegraph from idle through its warning to its end, and back to the pool. `StartHsm`
 * stores timings and sizes and requests the warning; the states then call virtual hooks, which the
 * sector and square shapes override to scale themselves and, for the sector, to strike. Restoring
 * forces the machine to idle and clears the handlers, so an owner has to add its handlers again
 * for each use.
 */
#include "gameplay/enemies/enemy_attack_range.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/register_component.h"
#include "foundation/state/constants.h"
#include "foundation/state/global_proparty.h"
#include "foundation/time/qv_timer.h"
#include "gameplay/enemies/enemy_manager.h"
#include "gameplay/levels/effects/effects_pool.h"

namespace Quorvan {

REGISTER_COMPONENT(EnemyAttackRange, EffectsItemPool, go_progress, progressTime, enterEndStateDelayTime);
REGISTER_COMPONENT(EnemyAttackRange_Sector, EnemyAttackRange, colRange, trs_effectPos, atkEfId);
REGISTER_COMPONENT(EnemyAttackRange_Square, EnemyAttackRange, isLookAt);

namespace {

constexpr const char* kIdle = "NoneState_EnemyAttackRange";
constexpr const char* kWarning = "WarningRuningState_EnemyAttackRange";
constexpr const char* kEnd = "EndState_EnemyAttackRange";

}  // namespace

/// In the pool.
class NoneState_EnemyAttackRange : public FSM::State<EnemyAttackRange> {
public:
    using State::State;
};

/// Follows the target, fills, and waits. A phase of no length takes no frame.
class WarningRuningState_EnemyAttackRange : public FSM::State<EnemyAttackRange> {
public:
    using State::State;

    void OnEnter() override {
        owner.go_progress->SetLocalScale(Vec3(0));
        timer_look.SetDuration(owner.warningLookTime);
        timer_progress.SetDuration(owner.progressTime);
        timer_endStateDelay.SetDuration(owner.enterEndStateDelayTime);
        owner.WarningRuning_Enter();
    }

    void OnUpdate() override {
        // One branch runs per update, and each timer advances only in its own phase. A look of
        // 0.5, a fill of 1 and a delay of 0.2 reach the end after about 1.7 seconds.
        if (!timer_look.IsEnd()) {
            timer_look.Update();
            owner.WarningRuning_Look();
        } else if (!timer_progress.IsEnd()) {
            timer_progress.Update();
            // Reached only while the fill timer is running, so a `progressTime` of zero is never
            // divided by.
            owner.WarningRuning_Progress(timer_progress.Elapsed() / owner.progressTime);
        } else if (!timer_endStateDelay.IsEnd()) {
            timer_endStateDelay.Update();
        } else {
            hsm.ChangeState(kEnd);
        }
    }

private:
    QVTimer timer_look;
    QVTimer timer_progress;
    QVTimer timer_endStateDelay;
};

/// Strikes, and stays just long enough for physics to notice.
class EndState_EnemyAttackRange : public FSM::State<EnemyAttackRange> {
public:
    using State::State;

    void OnEnter() override {
        timer.Reset();
        owner.EndStateFuncEnter();
    }

    void OnUpdate() override {
        timer.Update();
        if (timer.IsEnd()) owner.OnlyRestore();
    }

private:
    QVTimer timer{0.05f};
};

void EnemyAttackRange::InitInfo() {
    hsm.Init(
        FSM::MakeStates<NoneState_EnemyAttackRange, WarningRuningState_EnemyAttackRange, EndState_EnemyAttackRange>(
            *this, hsm),
        kIdle);
    // Inactive children are included, so sprites hidden at this moment also follow `isRangeShow`
    // later.
    sprites = Object().GetAllInChildren<SpriteRenderer>(Search::IncludeInactive);
}

void EnemyAttackRange::StartHsm(float fillSeconds, float lookSeconds, float scaleX, float scaleY) {
    // `std::exchange` returns the old flag while setting it, so the states and the sprite list are
    // built on the first use and kept for later ones.
    if (!std::exchange(isInit, true)) InitInfo();
    for (const auto& sprite : sprites) sprite->SetEnabled(isRangeShow);
    warningLookTime = lookSeconds;
    // `enterEndStateDelayTime` is not among the parameters and keeps its last value, which
    // `EndNow` sets to 0. An owner that wants a delay sets it for each use.
    progressTime = fillSeconds;
    mScale_x = scaleX;
    mScale_y = scaleY;
    go_progress->SetLocalScale(Vec3(0));
    // The warning begins with the next step; until then it must not show in the shape of its last use.
    Object().SetLocalScale(Vec3(0));
    hsm.ChangeState(kWarning);
    SetEnabled(true);
}

void EnemyAttackRange::EndNow() {
    if (hsm.In(kEnd)) return;
    // Right after `StartHsm` the machine is still idle, since the warning waits for the next step.
    // Forcing the warning first runs its entry, which gives the shape its size before it strikes.
    if (hsm.In(kIdle)) hsm.ForceChangeState(kWarning);
    enterEndStateDelayTime = 0;
    hsm.ChangeState(kEnd);
}

void EnemyAttackRange::OnFrame() {
    EffectsItemPool::OnFrame();
    // Before the first `StartHsm` the machine has no states to update.
    if (isInit) hsm.Update();
}

void EnemyAttackRange::OnlyRestore() {
    // Forced, so that a telegraph restored in the middle of its warning is idle at once.
    if (isInit) hsm.ForceChangeState(kIdle);
    // Handlers belong to one use; left in place, they would fire for the next owner of this pooled
    // object.
    handler_EndEnter.Clear();
    handler_WarningRuning_Look.Clear();
    EffectsItemPool::OnlyRestore();
}

void EnemyAttackRange_Sector::InitInfo() {
    EnemyAttackRange::InitInfo();
    colRange->SetEnabled(false);
}

void EnemyAttackRange_Sector::OnlyRestore() {
    colRange->SetEnabled(false);
    EnemyAttackRange::OnlyRestore();
}

void EnemyAttackRange_Sector::WarningRuning_Enter() {
    isAtk = false;
    // This shape scales evenly by `mScale_x` and ignores `mScale_y`.
    Object().SetLocalScale(Vec3(mScale_x));
}

void EnemyAttackRange_Sector::WarningRuning_Progress(float progress) {
    go_progress->SetLocalScale({progress, progress, 1});
}

void EnemyAttackRange_Sector::EndStateFuncEnter() {
    // The collider is on only from here to the first overlap or the restore, so standing in the
    // area during the warning does no harm.
    colRange->SetEnabled(true);
    EffectsPool::Get().GetEffect(atkEfId, trs_effectPos->Position());
}

void EnemyAttackRange_Sector::OnOverlapBegin(Collider& other) {
    // The first overlap switches the collider off, so later ones return here and a strike lands at
    // most once.
    if (!colRange->Enabled()) return;
    EnemyManager::EnemyBullet_Hit(other, atkNum, isAtk);
    colRange->SetEnabled(false);
}

void EnemyAttackRange_Square::WarningRuning_Look() {
    EnemyAttackRange::WarningRuning_Look();
    // Has to come before the cast, which reads the direction from the new rotation.
    if (isLookAt) Object().SetRight(GlobalProparty::PlayerTrs->Position() - Object().Position());

    const Vec2 origin = Object().Position2D();
    const Vec2 direction = DrawnDirection();
    const CastHit hit = Physics::RayCast(origin, direction, mScale_x, LayerMask::Named(Mtags::tag_SceneGoBoder));
    // With `mScale_x` 6, a wall at distance 4 gives a length of 4, and no wall gives 6. The far
    // end and the drawn length both use it, so they agree.
    lengthCur = hit ? hit.distance : mScale_x;
    targetPos = ToVec3(origin + direction * lengthCur);
    Object().SetLocalScale({lengthCur, mScale_y, 1});
}

Vec2 EnemyAttackRange_Square::DrawnDirection() const {
    // Not the right axis, which knows nothing of a parent mirrored by its scale, as a gun facing right is.
    const Vec3 local = Object().LocalRotation() * Vec3(1, 0, 0);
    const SceneObject* parent = Object().Parent();
    // The parent's axes carry its scale: one mirrored in x turns (1, 0) into (-1, 0). Normalising
    // removes any stretch, so that the cast's distance stays in world units.
    return Normalized(ToVec2(parent ? parent->WorldPlacement().axes * local : local));
}

void EnemyAttackRange_Square::WarningRuning_Progress(float progress) {
    go_progress->SetLocalScale({progress, 1, 1});
}

}  // namespace Quorvan
