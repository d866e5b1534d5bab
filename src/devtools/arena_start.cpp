/*
 * Starts a fight in a chosen room straight from a scene. OnCreate ends the tutorial and copies the
 * component's fields into the global switches; OnStart then asks for the fight scene, so the
 * choice is in place by then.
 */
#include "devtools/arena_start.h"

#include "data/game_setting.h"
#include "engine/scene/register_component.h"
#include "foundation/state/constants.h"
#include "foundation/state/global_proparty.h"
#include "gameplay/levels/level_manager.h"
#include "screens/tutorial/new_guide_manager.h"

namespace Quorvan {

REGISTER_COMPONENT(ArenaStart, Component, levelId, roomFolder, room, enemyGrade);

void ArenaStart::OnCreate() {
    NewGuideManager& guide = NewGuideManager::Instance();
    // Marks the tutorial as finished and drops its waiting step.
    guide.isFinish = true;
    guide.waitGuideItemDataCur = nullptr;

    GameSetting& switches = GlobalProparty::GameSetting();
    switches.isChooseWave = true;
    switches.SceneLevelDataId = levelId;
    switches.SceneLevelGrade = roomFolder;
    switches.SceneLevel = room;
    switches.EnemyGrade = enemyGrade;
}

void ArenaStart::OnStart() {
    LevelManager::Instance().GoToGameFightScene();
    GlobalProparty::gameResultData.InitPlayType(MConstantValue::play_type_risk);
}

}  // namespace Quorvan
