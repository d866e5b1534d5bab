#pragma once

#include "gameplay/weapons/bullet_pool_item.h"

namespace Quorvan {

class EnemyPoolItem;

/// The hero's bullet: it flies straight until it has used up its hits, meets the level's border or times out.
class Bullet : public BulletPoolItem {
public:
    float moveSpeed = 0;  ///< World units a second.
    int attackNum = 1;    ///< The damage of the next hit.
    bool isCirt = false;
    bool isCanMove = false;
    int hurtNum = 1;                  ///< Hits left.
    float atkNumDecreasePercent = 0;  ///< The share of the damage that is kept after each hit.
    Multicast<> handler_hit;
    Handle<EnemyPoolItem> enemy;  ///< The last one hit.

    using BulletPoolItem::InitInfo;
    void InitInfo(float speed, int damage, bool isCrit, int hits, float damageKept);
    void OnlyRestore() override;

private:
    void OnFrame() override;
    void OnOverlapBegin(Collider& other) override;
    void OnDestroy() override;

    void Hit(EnemyPoolItem& target);
    void Stop();

    Vec2 soundEfPos{0, 0};  ///< Where it last touched something.
};

}  // namespace Quorvan
