/*
 * Gives the player a time limit, with `endType` choosing what its end brings. Except under 强制进门,
 * the mission can be cleared by the default rule before the time is up, which also stops the
 * countdown. When time does run out, the base class calls TimeCountEndFunc.
 */
#include "gameplay/levels/rules/mc_trigger_limit_time_count.h"

#include "engine/scene/register_component.h"
#include "gameplay/enemies/enemy_creator_item.h"
#include "gameplay/levels/level_manager.h"

namespace Quorvan {
namespace {

constexpr float kForcedDoorDelaySeconds = 1.5f;

}  // namespace

REGISTER_COMPONENT(MC_Trigger_LimitTimeCount, BaseMissionClearTrigger, endType, list_reletiveCreator);

bool MC_Trigger_LimitTimeCount::IsMissonClear() {
    return endType != TimeCountEndFuncType::强制进门 && mSceneGoModel->DefaultIsMc();
}

void MC_Trigger_LimitTimeCount::MissionClearFunc() {
    if (endType == TimeCountEndFuncType::强制进门) return;
    SceneGoModel::DefaultMissionClearFunc();
    TriggerEndFunc_Base();
}

void MC_Trigger_LimitTimeCount::TimeCountEndFunc() {
    switch (endType) {
        case TimeCountEndFuncType::失败:
            LevelManager::Instance().SetGameDefeatedState(false);
            TriggerEndFunc_Base();
            break;
        case TimeCountEndFuncType::强制进门:
            // Called directly because this class's own MissionClearFunc does nothing for this
            // `endType`.
            SceneGoModel::DefaultMissionClearFunc();
            TriggerEndFunc_Base();
            ForceFirstDoorAfter(kForcedDoorDelaySeconds);
            break;
        case TimeCountEndFuncType::刷怪:
            StartReinforcements();
            // TriggerEndFunc_Base would also stop the spawners, so only the countdown is ended;
            // the default rule can still clear the mission later.
            EndCountdown();
            break;
    }
}

void MC_Trigger_LimitTimeCount::StartReinforcements() {
    for (const auto& spawner : list_reletiveCreator) {
        spawner->IsEnemyCreatorOrganizationControll = true;
        spawner->isCounting = true;
        spawner->InitInfoAndStartCreate();
    }
}

}  // namespace Quorvan
