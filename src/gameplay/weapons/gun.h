#pragma once

#include "data/weapon_pre_data.h"
#include "engine/timing/scheduler.h"
#include "gameplay/weapons/weapon_base.h"

namespace Quorvan {

class GunInBorder;
class GunOutBorder;
struct GunDataConfigInfo;

enum class GunState {
    GettingBullet,  ///< A forced reload: the gun neither aims nor fires.
    HaveBullet,
    AutoGettingBullet_pre,    ///< A reload is about to start.
    AutoGettingBullet_start,  ///< The reload bar is running.
};

/// The hero's gun, which fires by itself. Two rings around him collect the enemies in range; it aims at the nearest,
/// turns him and the camera towards it, and shoots whenever its cooldown and his pose allow.
///
/// Aiming is in gun.cpp, shooting in gun_shooting.cpp and the magazine in gun_magazine.cpp.
class Gun : public WeaponBase {
public:
    static constexpr int kFullMagazine = 9999;

    GunState gunState = GunState::HaveBullet;
    const GunDataConfigInfo* mGunDataConfigInfo = nullptr;  ///< Set by the loadout.
    bool isInfiniteBulletNum = false;                       ///< No magazine, no reload and no bar.
    int bulletNum_cur = 50;                                 ///< Firing does not lower it.
    float getBulletInterval = 1.5f;
    float continueShootInterval = 0.1f;  ///< Seconds between the two shots of a double.
    float cameraCenterOffset = 0.6f;     ///< How far towards the target the camera looks, from 0 to 1.
    Handle<SceneObject> trs_firePos;
    Handle<SceneObject> trs_soundEfPos;
    Handle<GunInBorder> inBorder;
    Handle<GunOutBorder> outBorder;
    Handle<SceneObject> effect_fire;
    Vec3 ori_rotation{0, 0, 180};    ///< Local Euler angles at rest.
    float chang2GunIdleTime = 0.1f;  ///< Seconds from taking it in hand until the rings are on.

    Multicast<> handler_Reset2Ori;
    Multicast<> handler_Update;  ///< Each frame that it aims.
    Multicast<> handler_SetLeftScale;
    Multicast<> handler_SetRightScale;

    std::vector<Handle<SceneObject>> list_enemys;  ///< Those in range.
    bool isCrit = false;                           ///< Of the current shot.

    const Quorvan::GunPreData& GunPreData() const { return mGunPreData; }
    void SetGunPreData(const Quorvan::GunPreData& data);
    void ChangePreData() {}

    void ItemInBorder(SceneObject& enemy);
    void ItemOutWithinBorder(SceneObject& enemy);  ///< The target stays listed until it leaves the outer ring.
    void ItemOutOuterBorder(SceneObject& enemy);

    bool SearchNearestTarget();
    void SetShootTarget(SceneObject& target);
    void LookAtTarget_update();
    void ResetToOri();
    void SetGunLeftScale();
    void SetGunRightScale();
    void SetPlayerAndGunDir_Left();
    void SetPlayerAndGunDir_Right();
    void SetGunIsFade(bool faded);

    void Change2LongAtk();
    void Change2CloseAtk();
    void ActiveGun();
    void DisableGun();

    bool IsCanShoot() const { return isCanShoot; }
    bool CheckIsCanShoot();
    void GunShoot();
    void ShootingFunc();
    void ShootingFunc_Simple();
    void ShootingFunc_Bolt();
    void ShootingFunc_Scattering(int count, float interval);
    void BalanceScattering(int count, float interval);
    void RandomScattering(int count, float interval);
    void ShootingBullet(Vec3 position, Vec3 direction);
    void ShootingEndCB();
    Vec3 GetFirePos();  ///< Takes the gun's muzzles in turn.
    /// The damage of one hit. Without `isCalCrit` it is critical when the last shot was.
    int GetGunAtkNum(bool isCalCrit);

    void AutoGettingBullet_Pre();
    void AutoGettingBullet_Start();
    void GetBulletStart();
    void GetBullet_End();
    void InterruptAutoGettingBullet(bool isForce);
    void ForceGettingBullet();
    void RestoreBullet(int count);
    void RestoreBullet_HitRate();
    void RestoreHp_KillEnemy();

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    void Aim();
    void RepickNowAndThen();
    void LookForTarget();
    void SetRingsActive(bool active);
    void DropTargetBeyondOuterRing();
    bool IsWithinOuterRing(const SceneObject* target) const;
    void RollShot();
    /// Fires `count` bullets, each turned from the gun's axis by `angleOf` its index.
    void Scatter(int count, float interval, std::function<float(int)> angleOf);

    Quorvan::GunPreData mGunPreData;
    std::vector<Handle<SceneObject>> list_halfEnemys;
    Vec3 bulletPos{0};  ///< The muzzle of the current shot.
    Vec3 left_scale{1, -1, 1};
    Vec3 right_scale{1};
    bool isReset2OriPos = false;
    float autoSearchNearestTargetTimer = 0;
    std::size_t firePosIndex = 0;
    bool isCanShoot = false;
    bool isShootCD = false;
    bool isGunReady = true;  ///< The last shot or burst is over.
    float timer_shootCD = 0;
    Timer pendingActivation;
    Timer pendingReload;
};

}  // namespace Quorvan
