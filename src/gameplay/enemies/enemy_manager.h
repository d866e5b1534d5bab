#pragma once

#include <memory>

#include "engine/render/material.h"
#include "engine/scene/lazy_singleton.h"
#include "foundation/game.h"
#include "gameplay/enemies/enemy_hurt.h"

namespace Quorvan {

class EnemyPoolItem;
class PoolMat_Enemy;

/// Knows every enemy of the room. Weapons ask it for targets and area damage, the level flow to get rid of them all.
/// Radii are squared.
class EnemyManager : public LazySingleton<EnemyManager> {
public:
    std::vector<Handle<EnemyPoolItem>> list_EnemyItems;          ///< May hold destroyed ones for up to `RefreshDel`.
    std::vector<Handle<EnemyPoolItem>> list_NotCountEnemyItems;  ///< Those of them whose spawner does not count.
    float RefreshDel = 1;
    Handle<SceneObject> trs_Player;
    Material shader_Enemy;  ///< What each enemy's own material starts as: nothing added to its sprites.

    void AddEnemyItem2MonitorList(EnemyPoolItem& unit);
    void AddEenmyItemToNotCountList(EnemyPoolItem& unit);
    void RemoveEnemyItem4MonitorList(EnemyPoolItem& unit);
    void ClearEnemyItemMonitor() { list_EnemyItems.clear(); }

    /// Each dies as if the hero had killed it.
    void KillAllCurrentScenePartEnemy();
    /// They vanish, without events or rewards.
    void KillAllCurrentScenePartEnemy_Immediately();

    void AtkRangeEnemy(Vec3 center, float sqrRadius, EnemyHurt hurt);
    bool IsEnemyInAtkRange(Vec3 center, float sqrRadius) const;

    // These give null when there is none.
    EnemyPoolItem* GetNearestLiveEnemyItem(Vec3 center);
    EnemyPoolItem* GetAtkRangeNearestEnemyItem(Vec3 center, float sqrRadius);
    EnemyPoolItem* GetLiveEnemyItem() const;  ///< The newest.
    SceneObject* GetRandomLiveEnemyItemTrs(int tries) const;
    SceneObject* GetRandomLiveEnemyItemTrs_LimitTryNum(int tries) const { return GetRandomLiveEnemyItemTrs(tries); }

    /// It exists, and is neither dead nor dying.
    static bool IsEnemyItemValid(const EnemyPoolItem* unit);

    /// Hurts the hero if `other` is his collider and `isHit` is clear, and then calls `callback`.
    static void EnemyBullet_Hit(const Collider& other, int damage, bool isHit, const Action& callback = {});
    /// A material of its own for a new enemy, with no flash on it.
    static std::shared_ptr<PoolMat_Enemy> GetEnemyMat();
    static void EnemyHurt_NormalSetHpProgress(EnemyPoolItem& unit);
    static void EnemyHurt_BossSetHpProgress(EnemyPoolItem& unit);

private:
    void OnStart() override;
    void OnFrame() override;

    float tiemr_IsActiveAI = 0;
};

}  // namespace Quorvan
