#pragma once

#include "foundation/game.h"
#include "gameplay/item_dir.h"

namespace Quorvan {

class EnemyAttackRange;
class EnemyPoolItem;
class Move2Target;

/// How an enemy hops about in one of its moods. Each pair is a range, drawn from once for each enemy.
struct EnemyMoveParameter {
    Vec2 idleTime{0.2f, 0.5f};  ///< The pause after a hop.
    float mIdleTime_use = 0;
    float Interval = 3;  ///< From the start of one hop to the next.
    Vec2 MoveTime{0.7f, 0.8f};
    float mMoveTime_use = 0;
    Vec2 Speed{2, 4};
    float mSpeed_use = 0;
    float mlastMoveTime = 0;

    void InitInfo();
};
DESCRIBE_RECORD(EnemyMoveParameter, idleTime, MoveTime, Speed)

/// The base of every enemy behaviour: it comes towards the hero in timed hops, once he is near enough to be noticed.
/// Enemies are drawn facing left.
class SimpleEnemyAI : public Component {
public:
    EnemyMoveParameter normalMovePars;
    float LookDistance_pow = 10;
    float lookDistance_pow = 0;  ///< Its square root.
    bool isMove = true;
    bool isCanMove = true;  ///< Clear while it is rooted by an attack; a knockback waits too.
    Handle<Move2Target> moveCtrl;
    Handle<EnemyPoolItem> enemyItem;
    Handle<EnemyAttackRange> attackRange;                     ///< The last telegraph it took from the pool.
    EnemyMoveParameter* enemyMovePars_use = &normalMovePars;  ///< Decides when the next hop is due.

    virtual void Begin();
    virtual void Stop();
    virtual void SimpleMove();

    void MoveTo(Vec3 target, float speed, float seconds, bool faceTarget, bool alongPath);
    /// Turns to face `target`.
    void CorrectDir(Vec3 target);
    ItemDir Dir() const { return mDir; }
    void SetDir(ItemDir dir);
    bool IsMove() const { return isMove; }

    /// One hop along a path.
    void Hop(EnemyMoveParameter& pars, Vec3 target);
    static Vec3 HeroPosition();
    static Vec3 PointNearHero();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    float SqrDistanceToHero() const;

private:
    Vec3 mPlayerDir{0};  ///< Its facing, as Euler angles in degrees.
    ItemDir mDir = ItemDir::Left;
};

}  // namespace Quorvan
