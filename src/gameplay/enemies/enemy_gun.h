#pragma once

#include <functional>

#include "engine/timing/delay.h"
#include "foundation/game.h"
#include "foundation/time/qv_timer.h"
#include "gameplay/weapons/gun.h"

namespace Quorvan {

class SimpleLongAtkAI;

enum class EnemyGunShootType {
    瞄准,      ///< Aimed, with line telegraphs.
    指定方向,  ///< Along a list of angles.
    瞎打,      ///< Fires nothing and never finishes.
};
DESCRIBE_ENUM(EnemyGunShootType, 瞄准, 指定方向, 瞎打)

/// The gun of a ranged enemy. One `Shoot` charges, fires some waves, rests for a second and calls `shootEnd_cb`. Times
/// are in seconds and angles in degrees; each pair is a range, drawn from once.
class EnemyGun : public Component {
public:
    GunState gunState = GunState::HaveBullet;
    EnemyGunShootType gunShootType = EnemyGunShootType::瞄准;
    int bulletId = 10;
    std::vector<int> array_shootAngle;
    float intervalPerAngle = 0;
    bool isFirstAimTarget = false;  ///< The angles count from the hero's direction, not from straight up.
    int waveNum = 3;
    float intervalPerWave = 0.1f;
    bool isMultipleBullet = false;  ///< Each shot is a fan.
    Vec2Int multipleBullet_Num{0, 0};
    int mMultipleBullet_Num = 0;
    float multipleBullet_Angle = 0;
    float multipleBullet_interval = 0;  ///< Between a fan's bullets; at 0 they leave together.
    float bulletMoveSpeed = 30;
    int attackNum = 1;
    float shootRange_pow = 225;
    Vec2 lookAtTime{1, 2};
    float mLookAtTime = 0;
    Vec2 strageTime{1, 2};  ///< The charge, after aiming.
    float mStrageTime = 0;
    float warningRangeWidth = 1;
    Handle<SceneObject> fire_ef;
    Handle<SceneObject> trs_firePos;  ///< Its right axis is the barrel's direction.
    Handle<Animator> ani;
    bool isReverseForward = false;  ///< The gun is drawn pointing left.
    Handle<SimpleLongAtkAI> selfAI;
    Multicast<> shootEnd_cb;
    Multicast<Vec3> handler_shoot;

    bool IsCanShoot_Func() const;
    void Shoot();
    void ShootType_RandomAngle() {}
    void SelfLookAt();
    void Reset2Ori();

    /// Calls `action` with each direction of a fan around `dir`.
    void RotateFirePosDir(const std::function<void(Vec3)>& action, Vec3 dir);
    void GetAttackRange(Vec3 dir);
    void ShootBullet(Vec3 dir);

private:
    void OnStart() override;
    void OnFrame() override;

    void ShootAimed();
    void ShootDefinedAngles();
    void FireWaves(float charge, const Chain& wave);
    void Fire(Vec3 dir);
    void ForEachBullet(void (EnemyGun::*action)(Vec3), Vec3 dir);

    Quat oriGunRot;
    float sprintLength = 0;  ///< Of the telegraphs.
    bool isLookAtTarget = false;
    QVTimer lookTimer;
};

}  // namespace Quorvan
