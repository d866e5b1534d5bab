#pragma once

#include <optional>

#include "gameplay/weapons/bullet_pool_item.h"

namespace Quorvan {

/// A shot of an enemy or a turret. It flies straight, hurts the hero once, and bursts on a wall.
class EnemyBullet : public BulletPoolItem {
public:
    bool IsTouchRestore = true;  ///< It bursts on the hero too.
    int burstEffectId = 200;     ///< An explosion; shots that come in swarms name something smaller.
    float moveSpeed = 0;
    int attackNum = 1;
    Vec3 mMoveDir{0};  ///< Its length scales the speed.

    using BulletPoolItem::InitInfo;
    void InitInfo(float speed, int damage, Vec3 direction);
    void OnlyRestore() override;

private:
    void OnFrame() override;
    void OnOverlapBegin(Collider& other) override;

    std::optional<Vec3> mBulletExpPos;  ///< Set by what it has hit.
};

}  // namespace Quorvan
