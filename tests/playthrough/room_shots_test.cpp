// Draws every room of the game in the middle of its fight, for a look by eye. It runs only when TUMBO_SHOTS names a
// folder, and leaves there one picture a room, named after its folder and number.

#include <cstdlib>

#include "data/app_data.h"
#include "data/config_manager.h"
#include "data/game_setting.h"
#include "foundation/state/game_manager.h"
#include "foundation/state/global_proparty.h"
#include "gameplay/hero/player_manager.h"
#include "gameplay/levels/level_manager.h"
#include "support/campaign.h"
#include "support/game_test.h"

namespace Quorvan {
namespace {

using RoomShots = GameTest;

TEST_F(RoomShots, EveryRoomInTheThickOfItsFight) {
    const char* folder = std::getenv("TUMBO_SHOTS");
    if (!folder || !*folder) GTEST_SKIP() << "set TUMBO_SHOTS to a folder to draw the rooms";
    std::filesystem::create_directories(folder);
    options.settingsFile = WriteFile("settings.yaml", "adverts: {fill: false}");
    Launch();
    Step();
    AppData::Instance().fightMode = FightMode::远近战;
    PlayerManager::Instance().froceLive = true;

    std::set<std::pair<int, int>> drawn;
    for (const RoomUse& use : RoomUses(*ConfigManager::Instance().levelDataConfig_ZB)) {
        if (!drawn.insert({use.level.fileHeadId, use.room}).second) continue;
        GameSetting& switches = GlobalProparty::GameSetting();
        switches.isChooseWave = true;
        switches.SceneLevelDataId = use.level.id;
        switches.SceneLevelGrade = use.level.fileHeadId;
        switches.SceneLevel = use.room;
        switches.EnemyGrade = use.level.enemyGradeNum;
        LevelManager::Instance().GoToGameFightScene();
        WaitUntil(GameManager::IsGameFight);
        Do("play 7");
        Do(fmt::format("shot {}/{}-{}.png", folder, use.level.fileHeadId, use.room));
        if (!LevelManager::Instance().IsRunOver()) LevelManager::Instance().EndRun(GameResultData::kGivenUp);
        TapWhenReady("GameResultDlg/btn_get");
        Wait(1);
    }
}

}  // namespace
}  // namespace Quorvan
