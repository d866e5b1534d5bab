#pragma once

#include "foundation/time/qv_timer.h"
#include "gameplay/skills/skill_laser_item.h"
#include "gameplay/skills/tco_go_skill_base_creator.h"

namespace Quorvan {

class BulletPool;
class EnemyPoolItem;

/// A drone that trails the hero, charges up, and fires a branching laser at the nearest enemy in reach.
class Skill_LaserCreator : public TCO_GoSkillBaseCreator {
public:
    Handle<EnemyPoolItem> shootTarget;
    SkillLaserData skillLaserData;
    float atkRange_pow = 0;
    float atkInterval = 0;            ///< Seconds from a shot to the next charge.
    float atkDelay = 0;               ///< Seconds of charging.
    std::vector<Color> array_colors;  ///< Of the beams, one a shot in turn.
    int id_laserPoolItem = 103;       ///< Not read.
    float followRaDis_pow = 2;        ///< It follows only when it is farther than this from the hero.
    float followMoveSpeed = 0;
    Handle<Animator> ani;
    Handle<SceneObject> go_laserCreator;   ///< The visible body.
    Handle<Skill_LaserItem> cs_laserItem;  ///< The last shot.
    bool isTrigger = false;                ///< Charging.

    void AddItems(int num) override;
    void ClearData() override;
    int GetLiftLaterNum(int liftNum) const override { return skillLaserData.atkNum + liftNum; }

    bool IsTargetCanBeAtk() const;
    void SearchEnemyTarget();
    void ShootLaser_Start();
    void ShootLaser_End();
    void ShowRender() { SetShown(true); }
    void HideRender() { SetShown(false); }

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

    /// Keeps the target if it can still be attacked, and otherwise looks for another.
    bool AcquireTarget();
    void SetShown(bool shown);

    Handle<SceneObject> trs_playerTrs;
    int oriAtkNum = 0;
    Handle<BulletPool> mBP;
    QVTimer intervalTimer;
    std::size_t colorIndex = 0;
    std::vector<Handle<SpriteRenderer>> array_selfSpriteRender;
    int hash_AtkStorageTri = 0;
    int hash_AtkEndTri = 0;
    int hash_Idle = 0;
};

}  // namespace Quorvan
