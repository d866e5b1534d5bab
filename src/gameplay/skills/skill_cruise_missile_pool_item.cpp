/*
 * Flies a pooled missile through straight flight, a limited time of homing, and straight flight
 * again. `InitInfo` resets all the state a previous flight left behind and arms the missile; every
 * frame then advances the stage timers, the speed and the position. Hits end in `OnlyRestore`,
 * which sets off the blast before the item goes back to its pool.
 */
#include "gameplay/skills/skill_cruise_missile_pool_item.h"

#include "engine/physics/collider.h"
#include "engine/scene/register_component.h"
#include "foundation/state/constants.h"
#include "foundation/time/date_time_manager.h"
#include "gameplay/enemies/enemy_manager.h"
#include "gameplay/skills/skill_strike.h"

namespace Quorvan {
namespace {

constexpr int kTargetTries = 3;
constexpr int kFramesPerTargetSearch = 10;

/// `value` after `seconds` of growth, kept between `least` and `most`.
float Grown(float value, float perSecond, float seconds, float least, float most) {
    // The lower bound is applied last, so it wins if the bounds are crossed. From 10, growing by 5
    // a second for half a second, the result is 12.5, or 12 if `most` is 12.
    return std::max(least, std::min(value + perSecond * seconds, most));
}

}  // namespace

REGISTER_COMPONENT(Skill_CruiseMissile_PoolItem, BulletPoolItem, atkRange_pow);

void Skill_CruiseMissile_PoolItem::InitInfo() {
    hurtData = SkillHit(missileData.atkNumCorrect);
    timer_startTrack.SetDuration(missileData.startTrackTime);
    // Homing has no time yet; its real duration is set when the straight stage runs out.
    timer_trackDuration.SetDuration(0);
    moveSpeed_use = missileData.startmoveSpeed;
    rotAngle_use = missileData.startRotAngle;
    UntilTimeOnRestore(missileData.restoryTime);
    bombPos.reset();
    isArmed = true;
    PickTarget();
}

void Skill_CruiseMissile_PoolItem::PickTarget() {
    trs_target = EnemyManager::Instance().GetRandomLiveEnemyItemTrs_LimitTryNum(kTargetTries);
}

void Skill_CruiseMissile_PoolItem::OnFrame() {
    BulletPoolItem::OnFrame();
    // An exploded missile, or one not yet initialised, neither steers nor moves.
    if (!isArmed) return;

    const float seconds = DateTimeManager::Instance().deltaTime;
    if (!timer_startTrack.IsEnd()) {
        timer_startTrack.Update(seconds);
        if (timer_startTrack.IsEnd()) timer_trackDuration.SetDuration(missileData.trackTimeDuration);
    } else if (!timer_trackDuration.IsEnd()) {
        timer_trackDuration.Update(seconds);
        Home(seconds);
    }
    moveSpeed_use = Grown(moveSpeed_use, missileData.perAddMoveSpeed, seconds, missileData.startmoveSpeed,
                          missileData.maxMoveSpeed);
    Object().Move(Object().Right() * moveSpeed_use * seconds);
}

void Skill_CruiseMissile_PoolItem::Home(float seconds) {
    if (!trs_target) {
        // With no target, it looks for one only on every tenth frame and flies straight meanwhile,
        // which spares the enemy manager a search per missile per frame.
        if (DateTimeManager::Instance().frameCount % kFramesPerTargetSearch == 0) PickTarget();
        return;
    }
    rotAngle_use =
        Grown(rotAngle_use, missileData.perAddRotAngle, seconds, missileData.startRotAngle, missileData.maxRotAngle);
    const Vec2 toTarget = trs_target->Position2D() - Object().Position2D();
    // The tip of the facing slides towards the offset to the target. With a facing of (1, 0), a
    // target 10 units above and a step of 0.1, it becomes about (0.99, 0.10), a turn of nearly 6
    // degrees.
    Object().SetRight(ToVec3(MoveTowards(ToVec2(Object().Right()), toTarget, rotAngle_use * seconds)));
}

void Skill_CruiseMissile_PoolItem::OnOverlapBegin(Collider& other) {
    const std::string& tag = other.Object().tag;
    if (tag != Mtags::tag_enemy && tag != Mtags::tag_SceneGoBoder) return;
    // Stored before restoring, because the blast is centred on it; without a hit the missile's own
    // position serves.
    bombPos = ToVec3(other.ClosestPoint(Object().Position2D()));
    OnlyRestore();
}

void Skill_CruiseMissile_PoolItem::OnlyRestore() {
    // Disarmed before the blast, so a further call during or after it cannot explode again.
    if (std::exchange(isArmed, false)) OnBomb();
    BulletPoolItem::OnlyRestore();
}

void Skill_CruiseMissile_PoolItem::OnBomb() {
    SkillBlast(bombPos.value_or(Object().Position()), Object().Position(), atkRange_pow, hurtData);
}

}  // namespace Quorvan
