#pragma once

#include <memory>

#include "data/tables/enemy_data_config.h"
#include "engine/animation/curve.h"
#include "foundation/pools/unit_pool.h"
#include "foundation/time/qv_timer.h"
#include "gameplay/enemies/enemy_hurt.h"
#include "gameplay/enemies/enemy_state.h"

namespace Quorvan {

class DirTip_BeWatched;
class EnemyAniItemBase;
class EnemyHpBarBeFollow;
class PoolMat_Enemy;
class SimpleEnemyAI;

/// An enemy: its strength, how it takes a hit, and its death. Despite the name it is never pooled: a spawner makes it,
/// and it is destroyed when it dies.
class EnemyPoolItem : public UnitPool {
public:
    PoolItemType_Enemy m_enemyType = PoolItemType_Enemy::bat_clear;
    int id = 0;  ///< Its row in the enemy model table.
    EnemyState enemyState = EnemyState::NormalLive;
    EnemyMoveState enemyMoveState = EnemyMoveState::Move;
    EnemyDataConfigInfo enemyInfo_Static;   ///< `hpNum` is the maximum.
    EnemyDataConfigInfo enemyInfo_Dynamic;  ///< `hpNum` is what is left.

    float correct_hpNum = 1;         ///< Factors on the level's strength row: hit points,
    float correct_baseHurtNum = 1;   ///< bites and dashes,
    float correct_SkillHurtNum = 1;  ///< and bullets.
    float getGoldRate = 0.5f;
    Vec2Int goldCount{3, 8};             ///< How many coins it drops,
    Vec2Int goldNum{5, 18};              ///< and their worth together.
    Vec2Int hurtNumOffset_x{-100, 100};  ///< Where damage numbers appear, in canvas units.
    Vec2Int hurtNumOffset_y{70, 100};

    float repelledTime_define = 0.2f;  ///< Knockback seconds and speed, before a hit's own factors.
    float repelledSpeed_define = 5;
    float repelledRestoreMoveTime = 1;  ///< Seconds it stays dazed after a knockback.

    bool isDeadImpulse = false;  ///< Its death jolts the camera,
    int impulseId = 4;
    bool isDeadBottomFrame = false;  ///< and slows the game to `timeScaleRate` for `bottomRealTime`.
    float timeScaleRate = 0.2f;
    float bottomRealTime = 1.5f;
    float aimScalePar = 1;  ///< The size of the hero's aim marker on it.
    float mHurtAddColorTime = 0.06f;

    Handle<EnemyAniItemBase> m_aniItem;
    Handle<EnemyHpBarBeFollow> m_ui_hpBar;
    Handle<SimpleEnemyAI> mSimpleAi;
    Handle<Collider> selfCollider;
    Handle<DirTip_BeWatched> dirTip_BeWatched;
    std::vector<Handle<SpriteRenderer>> array_sprites;
    std::shared_ptr<PoolMat_Enemy> mat;
    int TouchBorderNum = 0;  ///< How many blocks of the room it overlaps.
    bool isDead = false;     ///< It has taken the killing hit.
    bool isTriggerDead = false;

    Multicast<> handler_deadBefore;                  ///< May put the death off, by changing `enemyState`.
    Multicast<EnemyPoolItem&> handler_PartItemDead;  ///< First in the death sequence.
    Multicast<> handler_dead;                        ///< After the room has been tested for a clear.
    Multicast<EnemyPoolItem&> handler_hurt;

    /// Gives it the current level's strength. Call it right after instantiating.
    void InitInfo();
    void Hurt(EnemyHurt hurt);
    void SetHurtAddColor();
    /// Forgets a knockback, and the daze that follows it.
    void CancelRepel();

    void Do_Die_Before();
    /// The death sequence, with its rewards. It runs once, however often it is called.
    void Do_Die_After();
    void TryMarkEvtPoint();

    int GetAtkNum(bool isBaseAtk) const;
    void AtkPlayer(bool isBaseAtk) const;
    float GetHpPercent() const;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnOverlapBegin(Collider& other) override;
    void OnOverlapEnd(Collider& other) override;
    void OnDestroy() override;

    void MakeReady();
    void ShowHitNumber(const EnemyHurt& hurt) const;
    void BeginRepel(const EnemyHurt& hurt);
    void UpdateDaze(float seconds);
    void UpdateRepel(float seconds);
    void DropGold() const;

    float repelledTime_use = 0;
    float repelledTimer = 0;
    float repelledSpeed_use = 0;
    Vec3 repelledDir{0};
    float repelledRestoreMoveTime_Use = 0;
    float restoreAiTimer = 0;
    bool isRepelled = false;
    Curve repelledCurve;
    QVTimer timer_HurtAddColorTime;
    bool isReady = false;
};

}  // namespace Quorvan
