/*
 * Moves an enemy towards the hero in separate hops and turns it to face where it goes. Each frame
 * the base checks the timing set in `enemyMovePars_use`, the distance to the hero and whether he
 * is active, then calls the virtual `SimpleMove`. Derived behaviours replace that call or point to
 * another timing set, and share `MoveTo` for the actual movement. `isMove` gates the hops, while
 * the mover has its own switch, and `Begin` and `Stop` set both.
 */
#include "gameplay/enemies/simple_enemy_ai.h"

#include "engine/scene/register_component.h"
#include "engine/scene/time.h"
#include "foundation/state/global_proparty.h"
#include "foundation/utils/vector_extension.h"
#include "gameplay/enemies/a_star_mgr.h"
#include "gameplay/enemies/enemy_attack_range.h"
#include "gameplay/enemies/enemy_pool_item.h"
#include "gameplay/enemies/move2_target.h"

namespace Quorvan {

REGISTER_COMPONENT(SimpleEnemyAI, Component, normalMovePars, LookDistance_pow, isMove);

void EnemyMoveParameter::InitInfo() {
    mMoveTime_use = VectorExtension::GetFloatRandomNum(MoveTime);
    mIdleTime_use = VectorExtension::GetFloatRandomNum(idleTime);
    // A hop of 0.75 seconds and a pause of 0.3 make hops start 1.05 seconds apart.
    Interval = mIdleTime_use + mMoveTime_use;
    mSpeed_use = VectorExtension::GetFloatRandomNum(Speed);
}

void SimpleEnemyAI::OnCreate() {
    moveCtrl = Object().Get<Move2Target>();
    enemyItem = Object().Get<EnemyPoolItem>();
    // The two names differ only in the case of their first letter: the capital one holds the
    // square, so 10 gives about 3.16 units.
    lookDistance_pow = std::sqrt(LookDistance_pow);
}

void SimpleEnemyAI::OnStart() {
    normalMovePars.InitInfo();
    enemyMovePars_use = &normalMovePars;
    isCanMove = true;
}

void SimpleEnemyAI::OnFrame() {
    const bool isDue = isMove && Time::Now() > enemyMovePars_use->mlastMoveTime + enemyMovePars_use->Interval;
    if (isDue && SqrDistanceToHero() < LookDistance_pow && GlobalProparty::PlayerTrs->IsActive()) SimpleMove();
}

void SimpleEnemyAI::OnDestroy() {
    // When the whole world is closing, the telegraphs are left to go with it.
    if (!attackRange || GetWorld().IsClosing()) return;
    // The children are searched because `attackRange` may still point to a telegraph that has gone
    // back to the pool and now serves another enemy.
    for (const auto& telegraph : Object().GetAllInChildren<EnemyAttackRange>(Search::IncludeInactive)) {
        telegraph->OnlyRestore();
    }
    attackRange = nullptr;
}

void SimpleEnemyAI::Begin() {
    isMove = true;
    if (moveCtrl) moveCtrl->Begin();
}

void SimpleEnemyAI::Stop() {
    isMove = false;
    if (moveCtrl) moveCtrl->Stop();
}

void SimpleEnemyAI::SimpleMove() {
    Hop(normalMovePars, PointNearHero());
}

void SimpleEnemyAI::Hop(EnemyMoveParameter& pars, Vec3 target) {
    // Stamped at the start, as `Interval` already includes the time spent moving.
    pars.mlastMoveTime = Time::Now();
    MoveTo(target, pars.mSpeed_use, pars.mMoveTime_use, true, true);
}

void SimpleEnemyAI::MoveTo(Vec3 target, float speed, float seconds, bool faceTarget, bool alongPath) {
    if (!moveCtrl) return;
    if (faceTarget) CorrectDir(target);
    if (alongPath) {
        moveCtrl->DoPathMove(target, speed, seconds);
    } else {
        moveCtrl->DoSimpleMove(target, speed, seconds);
    }
}

void SimpleEnemyAI::CorrectDir(Vec3 target) {
    // A target straight above or below counts as left.
    SetDir(target.x > Object().Position().x ? ItemDir::Right : ItemDir::Left);
}

void SimpleEnemyAI::SetDir(ItemDir dir) {
    // The new direction is stored in any case, but the object is only rotated when it differs.
    if (std::exchange(mDir, dir) == dir) return;
    // The art faces left, so facing right takes half a turn about the vertical axis.
    mPlayerDir.y = dir == ItemDir::Right ? 180 : 0;
    Object().SetEuler(mPlayerDir);
}

Vec3 SimpleEnemyAI::HeroPosition() {
    return GlobalProparty::PlayerTrs->Position();
}

Vec3 SimpleEnemyAI::PointNearHero() {
    return AStarMgr::Instance().GetNearstRandomPointInGrid(HeroPosition());
}

float SimpleEnemyAI::SqrDistanceToHero() const {
    return DistanceSquared(HeroPosition(), Object().Position());
}

}  // namespace Quorvan
