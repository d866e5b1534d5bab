#include "support/campaign.h"

#include "data/app_data.h"
#include "data/config_manager.h"
#include "data/game_setting.h"
#include "engine/assets/json.h"
#include "foundation/state/game_manager.h"
#include "foundation/state/global_proparty.h"
#include "gameplay/hero/player_manager.h"
#include "gameplay/levels/level_manager.h"
#include "support/game_test.h"

namespace Quorvan {
namespace {

/// The built-in player, who cannot die, against the weakest enemies, in every room of one folder.
class CampaignLong : public GameTest, public testing::WithParamInterface<int> {
protected:
    /// Plays the room until it leads on, by the door of that number, and returns to the menu. Gives its count of doors.
    int PlayRoom(const RoomUse& use, int door) {
        constexpr int kLongestSeconds = 180;
        GameSetting& switches = GlobalProparty::GameSetting();
        switches.isChooseWave = true;
        switches.SceneLevelDataId = use.level.id;
        switches.SceneLevelGrade = use.level.fileHeadId;
        switches.SceneLevel = use.room;
        switches.EnemyGrade = 1;
        LevelManager::Instance().GoToGameFightScene();
        WaitUntil(GameManager::IsGameFight);
        const int doors = static_cast<int>(State().At("doors").items.size());

        Do("door " + std::to_string(door));
        const auto isOver = [this] { return HasDialog("ThreeChooseOneDlg") || HasDialog("GameResultDlg"); };
        for (int second = 0; second < kLongestSeconds && !isOver(); ++second) Do("play 1");
        EXPECT_TRUE(isOver() && GameManager::IsGameVictory())
            << use.TemplateName() << ", door " << door << ": " << WriteJson(State());

        if (!LevelManager::Instance().IsRunOver()) LevelManager::Instance().EndRun(GameResultData::kGivenUp);
        TapWhenReady("GameResultDlg/btn_get");
        Wait(1);
        return doors;
    }
};

TEST_P(CampaignLong, ThePlayerClearsEveryRoomAndReachesEveryDoor) {
    options.settingsFile = WriteFile("settings.yaml", "adverts: {fill: false}");
    Launch();
    Step();
    AppData::Instance().fightMode = FightMode::远近战;
    PlayerManager::Instance().froceLive = true;

    std::set<int> played;
    for (const RoomUse& use : RoomUses(*ConfigManager::Instance().levelDataConfig_ZB)) {
        if (use.level.fileHeadId != GetParam() || !played.insert(use.room).second) continue;
        for (int door = 1; door < PlayRoom(use, door);) ++door;
    }
    EXPECT_FALSE(played.empty());
}

INSTANTIATE_TEST_SUITE_P(Folders, CampaignLong, testing::Values(0, 1, 2, 3, 4, 5, 1010, 1011, 1012),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace Quorvan
