/*
 * Clears a level when the hero touches this object's trigger, and loses the run when the countdown
 * ends first. Both endings pass through `TriggerEndFunc_Base`, which also takes the direction tip
 * back. `IsMissonClear` answers false throughout, so killing the enemies does not clear such a
 * level.
 */
#include "gameplay/levels/rules/mc_trigger_reach_in_place.h"

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/scene/register_component.h"
#include "foundation/state/constants.h"
#include "gameplay/enemies/enemy_manager.h"
#include "gameplay/levels/camera/dir_tip_be_watched.h"
#include "gameplay/levels/level_manager.h"

namespace Quorvan {
namespace {

constexpr float kForcedDoorDelaySeconds = 1;

}  // namespace

REGISTER_COMPONENT(MC_Trigger_ReachInPlace, BaseMissionClearTrigger, go_place, isMCAutoInPortal);

void MC_Trigger_ReachInPlace::OnStart() {
    // The tip component is added here because `TriggerEndFunc_Base` later requires it on the same
    // object.
    go_place->Add<DirTip_BeWatched>().InitInfo(true, DirTipType::ReachPlaceTip);
    BaseMissionClearTrigger::OnStart();
}

void MC_Trigger_ReachInPlace::OnOverlapBegin(Collider& other) {
    // `isTrigger` makes the arrival count once, and a run that is already over can no longer be
    // cleared.
    if (isTrigger || other.Object().tag != Mtags::tag_player || LevelManager::Instance().IsRunOver()) return;
    Log::Debug("角色进入指定区域！");
    isTrigger = true;
    TriggerEndFunc_Base();
    MissionClearFunc();
}

void MC_Trigger_ReachInPlace::MissionClearFunc() {
    SceneGoModel::DefaultMissionClearFunc();
    EnemyManager::Instance().KillAllCurrentScenePartEnemy();
    // Without the automatic portal the work ends here, and the doors are left to the default
    // clearing.
    if (!isMCAutoInPortal) return;
    mSceneGoModel->MissionClear_OpenAllDoors();
    ForceFirstDoorAfter(kForcedDoorDelaySeconds);
}

void MC_Trigger_ReachInPlace::TimeCountEndFunc() {
    TriggerEndFunc_Base();
    LevelManager::Instance().SetGameDefeatedState(true);
}

void MC_Trigger_ReachInPlace::TriggerEndFunc_Base() {
    BaseMissionClearTrigger::TriggerEndFunc_Base();
    go_place->Require<DirTip_BeWatched>().RestoreUITip();
}

}  // namespace Quorvan
