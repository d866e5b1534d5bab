#pragma once

#include "gameplay/enemies/simple_enemy_ai.h"

namespace Quorvan {

class EnemyGun;

/// An enemy that keeps its distance and fires the gun among its children. It stands still, armoured, while it shoots.
class SimpleLongAtkAI : public SimpleEnemyAI {
public:
    Vec2 betweenDis_pow{196, 400};  ///< Nearer than the first it flees; beyond the second it closes in.
    Vec2 shootCD{2, 4};
    float mShootCD = 0;
    bool isCanShoot = false;
    Vec2 wanderInterval{3, 4};
    float mWanderInterval = 0;
    bool isCanWander = false;
    float correctInterval = 1;  ///< Seconds between looks at the distance.
    float disBetweenThisAndPlayer_sqr = 0;
    bool isTracePlayer = false;
    Handle<EnemyGun> gun;

    void StartShoot();
    void ShootEnd();
    void WanderMove();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    void CorrectDistance();
    /// Far enough that a move there is ended by its time alone.
    float FarDistance() const { return (betweenDis_pow.x + betweenDis_pow.y) / 2; }

    float wanderLastTimeMoveTime = 0;
    float correctLastMoveTime = 0;
};

}  // namespace Quorvan
