#pragma once

#include "gameplay/enemies/simple_enemy_ai.h"

namespace Quorvan {

enum class SprintState {
    Storage,  ///< The lane is being shown.
    Sprinting,
    EndStop,  ///< Catching its breath.
    TheEnd,
};

/// An enemy that shows a lane towards the hero and then dashes down it. Its root needs a kinematic body, to hear
/// `atkCol`. Each pair is a range, drawn from once.
class SimpleBatBossAi : public SimpleEnemyAI {
public:
    float sprintRange_pow = 16;
    Handle<Collider> atkCol;  ///< What hurts in a dash; off otherwise.
    Vec2 sprintSpeed{10, 12};
    float mSprintSpeed = 0;
    Vec2 sprintTime{1, 2};
    float mSpringTime = 0.7f;
    float sprintStorageTime_Look = 1;            ///< The lane follows the hero,
    float sprintStorageTime_ProgressRun = 1.5f;  ///< then holds still and fills.
    float sprintRangeWidth = 1;
    float sprintEndDelayTime = 0.5f;
    Vec2 sprintCD{5, 10};
    float mSprintCD = 0;
    float sprintLength = 0;
    bool isCanSetSprint = false;
    SprintState sprintState = SprintState::Storage;
    Handle<SceneObject> trs_atcBone;  ///< Its right axis is turned along the dash.
    bool isAttackRangeShow = true;
    bool isSprintOnWallImpulse = false;  ///< Hitting a wall jolts the camera.
    int SprintOnWallImpulseId = 3;

    void SetSprintSkill();
    void SprintStorage_Look();
    void SprintStorage_End();
    void SprintSkillEnd();
    void Reset2Ori();
    void PlayAni_Sprint_XL();  ///< Charging.
    void PlayAni_Sprint_ZJ();  ///< Dashing.
    void PlayAni_Move();
    bool IsSprintingTrigger(const Collider& other) const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnOverlapBegin(Collider& other) override;

    Vec3 ori_quaEuler{0};
    Vec3 sprintTarget{0};  ///< Copied from the telegraph, which goes back to its pool as the dash begins.
};

}  // namespace Quorvan
