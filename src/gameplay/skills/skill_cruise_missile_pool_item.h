#pragma once

#include <optional>

#include "foundation/time/qv_timer.h"
#include "gameplay/enemies/enemy_hurt.h"
#include "gameplay/weapons/bullet_pool_item.h"

namespace Quorvan {

/// How a missile flies. The turn values are not angles: they are how far, in a second, the tip of its unit facing may
/// move towards the target.
struct Skill_CruiseMissileData {
    float startmoveSpeed = 0;
    float perAddMoveSpeed = 0;
    float maxMoveSpeed = 0;
    float startRotAngle = 0;
    float perAddRotAngle = 0;
    float maxRotAngle = 0;
    float startTrackTime = 0;     ///< Seconds of straight flight before it homes.
    float trackTimeDuration = 0;  ///< Seconds of homing.
    float restoryTime = 0;        ///< Seconds until it explodes by itself.
    float atkNumCorrect = 0;
    int atkNum = 0;  ///< Not read.
};
DESCRIBE_RECORD(Skill_CruiseMissileData, startmoveSpeed, perAddMoveSpeed, maxMoveSpeed, startRotAngle, perAddRotAngle,
                maxRotAngle, startTrackTime, trackTimeDuration, restoryTime, atkNumCorrect, atkNum)

/// A missile that homes on a random enemy, and explodes once: on an enemy, on a wall, or when its time is up.
class Skill_CruiseMissile_PoolItem : public BulletPoolItem {
public:
    Handle<SceneObject> trs_target;
    Skill_CruiseMissileData missileData;
    float atkRange_pow = 0;  ///< Of the blast.

    void InitInfo() override;
    void OnlyRestore() override;

private:
    void OnFrame() override;
    void OnOverlapBegin(Collider& other) override;

    void PickTarget();
    void Home(float seconds);
    void OnBomb();

    float moveSpeed_use = 0;
    float rotAngle_use = 0;
    QVTimer timer_startTrack;
    QVTimer timer_trackDuration;
    std::optional<Vec3> bombPos;  ///< Set by what it has hit.
    EnemyHurt hurtData;
    bool isArmed = false;
};

}  // namespace Quorvan
