#pragma once

#include "gameplay/skills/skill_cruise_missile_pool_item.h"
#include "gameplay/skills/tco_go_skill_base_creator.h"

namespace engine {
class Routine;
}  // namespace engine

namespace Quorvan {

/// Fires volleys of homing missiles from the gun's muzzle, in a fan, for as long as a fight is on.
class Skill_CruiseMissileCreator : public TCO_GoSkillBaseCreator {
public:
    Skill_CruiseMissileData cruiseMissileData;
    float scatteringAngle = 0;         ///< The whole fan, in degrees.
    bool isScatteringbalance = false;  ///< Evenly spaced, rather than at random.
    int scatteringBulletNum = 0;       ///< Missiles a volley.
    int oriScatteringBulletNum = 1;    ///< The same before any pick.
    float fireInterval = 0;            ///< Seconds between the missiles of a volley.
    float fireWaveInterval = 5;        ///< Seconds between volleys.
    Vec3 bulletDir{1, 0, 0};           ///< Of the last launch.

    void AddItems(int num) override;
    void ClearData() override;
    int GetLiftLaterNum(int liftNum) const override { return scatteringBulletNum + liftNum; }

    /// Launches nothing when the pool is exhausted.
    void ShootingMissile(Vec3 direction);

private:
    void OnCreate() override;

    Routine FireVolleys();

    Handle<SceneObject> trs_firePos;
};

}  // namespace Quorvan
