// Draws every room of the game in the middle of its fight, for a look by eye. It runs only when TUMBO_SHOTS names a
// folder, and leaves there one picture a room, named after its folder and number, and one for each of its doors as the
// hero sees it when he stands in front of it, with "-door" and the door's count added. A boss's room also leaves its
// warning and two later moments of the fight. TUMBO_SHOTS_SIZE, as "540x1170", draws them at another window size, and
// TUMBO_SHOTS_CLEARED adds each room once it is won, with the hero back where he came in, as "-cleared".

#include <cstdio>
#include <cstdlib>

#include "data/app_data.h"
#include "data/config_manager.h"
#include "data/game_setting.h"
#include "foundation/state/game_manager.h"
#include "foundation/state/global_proparty.h"
#include "gameplay/enemies/enemy_creator_item.h"
#include "gameplay/hero/player_manager.h"
#include "gameplay/levels/level_doors.h"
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
    if (const char* size = std::getenv("TUMBO_SHOTS_SIZE")) {
        ASSERT_EQ(std::sscanf(size, "%dx%d", &options.size.x, &options.size.y), 2)
            << "TUMBO_SHOTS_SIZE is WIDTHxHEIGHT";
    }
    options.settingsFile = WriteFile("settings.yaml", "adverts: {fill: false}");
    Launch();
    Step();
    AppData::Instance().fightMode = FightMode::远近战;
    PlayerManager::Instance().froceLive = true;

    std::set<std::pair<int, int>> drawn;
    for (const RoomUse& use : RoomUses(*ConfigManager::Instance().levelDataConfig_ZB)) {
        if (!drawn.insert({use.level.fileHeadId, use.room}).second) continue;
        StartFightIn(use);
        WaitUntil(GameManager::IsGameFight);
        const std::string name = fmt::format("{}/{}-{}", folder, use.level.fileHeadId, use.room);
        bool isBossRoom = false;
        LevelManager::Instance().sceneGoModel_cur->Object().ForEachInChildren<EnemyCreatorItem>(
            [&](const EnemyCreatorItem& creator) { isBossRoom = isBossRoom || creator.isBoss; });
        if (isBossRoom) {
            bool warned = false;
            for (int quarter = 0; quarter < 28; ++quarter) {
                Do("play 0.25");
                const bool warning = HasDialog("BossWarningDlg");
                if (warning && !warned) Do(fmt::format("shot {}-warning.png", name));
                warned = warned || warning;
            }
        } else {
            Do("play 7");
        }
        Do(fmt::format("shot {}.png", name));
        for (int later = 1; isBossRoom && later <= 2 && GameManager::IsGameFight(); ++later) {
            Do("play 5");
            Do(fmt::format("shot {}-later{}.png", name, later));
        }
        // An open door would take him through, so the doors are drawn only while the fight lasts.
        std::vector<Vec3> doors;
        for (const LevelDoors* door : LevelManager::Instance().sceneGoModel_cur->list_doors) {
            if (door->Object().IsActive()) doors.push_back(door->trs_portal->Position());
        }
        for (std::size_t i = 0; i < doors.size() && GameManager::IsGameFight(); ++i) {
            PlayerManager::Instance().Object().SetPosition(doors[i]);
            Wait(1.5);
            Do(fmt::format("shot {}-door{}.png", name, i + 1));
        }
        if (std::getenv("TUMBO_SHOTS_CLEARED") && use.level.fileHeadId > 0 && !doors.empty()) {
            for (int i = 0; i < 240 && GameManager::IsGameFight(); ++i) Do("play 0.5");
            if (GameManager::IsGameVictory()) {
                PlayerManager::Instance().Object().SetPosition(
                    LevelManager::Instance().sceneGoModel_cur->trs_playerOriPos->Position());
                Wait(1.5);
                Do(fmt::format("shot {}-cleared.png", name));
            }
        }
        if (!LevelManager::Instance().IsRunOver()) LevelManager::Instance().EndRun(GameResultData::kGivenUp);
        TapWhenReady("GameResultDlg/btn_get");
        Wait(1);
    }
}

}  // namespace
}  // namespace Quorvan
