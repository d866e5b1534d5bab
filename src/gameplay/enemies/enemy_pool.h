#pragma once

#include <functional>

#include "data/tables/enemy_config.h"
#include "foundation/pools/base_pool.h"

namespace Quorvan {

class EnemyPoolItem;

/// Holds the place of a pool for enemies, and hands out none: spawners instantiate them instead.
class EnemyPool : public BasePool {
public:
    Handle<SceneObject> enemyRoot;
    EnemyConfigInfo tempEnemyConfigInfo;
    std::function<bool(const UnitPool&)> pre;

    EnemyPoolItem* GetEnemy(int /*level*/) { return nullptr; }
    void ResotryAllEnemy() {}
};

/// Names kept for an enemy's data and movement, which `EnemyPoolItem` and `Move2Target` hold.
struct EnemyData {};
struct EnemyMoveComponent {};

}  // namespace Quorvan
