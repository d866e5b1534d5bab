#pragma once

#include "foundation/game.h"

namespace Quorvan {

/// A turret that wakes when the hero comes near, and from then on fires straight ahead, in bursts or without pause.
class Orga_bulletTower : public Component {
public:
    float restInterval = 0;
    float shootingTime = 0;  ///< Seconds that a burst lasts.
    float shootingInterval = 0;
    float warningTime = 1;
    float bulletSpeed = 20;
    int hurtNum = 2;
    bool isContinueShooting = false;
    int bulletId = 10;   ///< In the bullet pool.
    int fireEfId = 320;  ///< In the effect pool.
    Handle<Animator> ani;
    Handle<SceneObject> trs_FirePos;  ///< Shots fly along its right axis.

private:
    void OnOverlapBegin(Collider& other) override;

    void PreparShoot();
    void StartShoot();
    void ShootingEnd();
    void Shoot();

    bool isRun = false;
};

}  // namespace Quorvan
