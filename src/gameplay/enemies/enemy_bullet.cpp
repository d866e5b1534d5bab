/*
 * Flies a pooled shot in a straight line until it meets the hero or a wall. An overlap stores the
 * point of contact, and `OnlyRestore` spends it on the burst effect before handing over to the
 * pool item's own restore.
 */
#include "gameplay/enemies/enemy_bullet.h"

#include "engine/physics/collider.h"
#include "engine/scene/register_component.h"
#include "foundation/state/constants.h"
#include "foundation/time/date_time_manager.h"
#include "gameplay/hero/player_manager.h"
#include "gameplay/levels/effects/effects_pool.h"

namespace Quorvan {

REGISTER_COMPONENT(EnemyBullet, BulletPoolItem, IsTouchRestore, burstEffectId, moveSpeed, attackNum);

void EnemyBullet::InitInfo(float speed, int damage, Vec3 direction) {
    moveSpeed = speed;
    attackNum = damage;
    mMoveDir = direction;
}

void EnemyBullet::OnFrame() {
    BulletPoolItem::OnFrame();
    Object().Move(mMoveDir * moveSpeed * DateTimeManager::Instance().deltaTime);
}

void EnemyBullet::OnOverlapBegin(Collider& other) {
    const std::string& tag = other.Object().tag;
    // A shot that passes through the hero fails this test on a second touch and is then ignored by
    // the branch below, since his tag is not the wall's.
    if (tag == Mtags::tag_player && !isHurt) {
        isHurt = true;
        PlayerManager::Instance().Hurt(attackNum, &Object());
        if (!IsTouchRestore) return;
    } else if (tag != Mtags::tag_SceneGoBoder) {
        return;
    }
    mBulletExpPos = ToVec3(other.ClosestPoint(Object().Position2D()));
    OnlyRestore();
}

void EnemyBullet::OnlyRestore() {
    // Reading the point also empties it, so a reused shot cannot burst at an old contact. Without
    // a contact, the burst is at the shot's own position.
    const Vec3 burstAt = std::exchange(mBulletExpPos, std::nullopt).value_or(Object().Position());
    if (Object().IsActive()) EffectsPool::Get().GetEffect(burstEffectId, burstAt);
    BulletPoolItem::OnlyRestore();
}

}  // namespace Quorvan
