#pragma once

#include <memory>
#include <string_view>

#include "foundation/game.h"
#include "foundation/state/game_state.h"

namespace Quorvan {

/// The developer switches: content/data/GameSetting.yaml.
struct GameSetting {
    bool isDev = false;
    bool isCreateEnemy = true;
    bool isChooseWave = false;  ///< Every level is the one that the next four fields name.
    int SceneLevelDataId = 1;   ///< The level row.
    int SceneLevelGrade = 1;    ///< The room's folder: Level_<this>.
    int SceneLevel = 1;         ///< The room's file.
    int EnemyGrade = 1;
    Asset<ObjectTemplate> testScene;
    bool isOpenGM = false;     ///< With `isDev`: the fight screen shows the developer button.
    bool isPassGuide = false;  ///< With `isDev`: the tutorial is skipped.

    static std::shared_ptr<GameSetting> Load(std::string_view name);

    static void UnlockAllChapter();
    static void UnlockAllTrainChapter();
    static void SetGameState(GameState state);
};
DESCRIBE_RECORD(GameSetting, isDev, isCreateEnemy, isChooseWave, SceneLevelDataId, SceneLevelGrade, SceneLevel,
                EnemyGrade, testScene, isOpenGM, isPassGuide)

}  // namespace Quorvan
