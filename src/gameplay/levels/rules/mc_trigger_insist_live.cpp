/*
 * Clears the mission once the countdown has run out and, unless the flag waives it, the enemies
 * are dead.
 */
#include "gameplay/levels/rules/mc_trigger_insist_live.h"

#include "engine/scene/register_component.h"
#include "gameplay/enemies/enemy_creator_ctr_scene_part.h"
#include "gameplay/enemies/enemy_manager.h"
#include "gameplay/levels/scene_go_model.h"

namespace Quorvan {

REGISTER_COMPONENT(MC_Trigger_InsistLive, BaseMissionClearTrigger, isTimeOverMissionClearImmediately);

void MC_Trigger_InsistLive::TimeCountExceed() {
    TimeCountEndFunc();
    // Clearing is otherwise asked for after a death, and with no enemy left none would come, so it
    // is checked here too.
    if (IsMissonClear()) MissionClearFunc();
}

bool MC_Trigger_InsistLive::IsMissonClear() {
    return isTrigger && (isTimeOverMissionClearImmediately || mSceneGoModel->enemyCreatorCtr->IsAllRealEnemyDead());
}

void MC_Trigger_InsistLive::MissionClearFunc() {
    SceneGoModel::DefaultMissionClearFunc();
    EnemyManager::Instance().KillAllCurrentScenePartEnemy();
}

}  // namespace Quorvan
