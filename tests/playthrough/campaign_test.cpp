#include "support/campaign.h"

#include "data/app_data.h"
#include "data/config_manager.h"
#include "data/game_setting.h"
#include "engine/assets/json.h"
#include "foundation/state/game_manager.h"
#include "foundation/state/global_proparty.h"
#include "gameplay/hero/player_manager.h"
#include "gameplay/levels/level_doors.h"
#include "gameplay/levels/level_manager.h"
#include "gameplay/levels/scene_go_model.h"
#include "support/game_test.h"

namespace Quorvan {
namespace {

/// The built-in player, who cannot die, against each room's own enemies, in every room of one folder.
class CampaignLong : public GameTest, public testing::WithParamInterface<int> {
protected:
    /// Plays the room until it leads on, by the door of that number, and returns to the menu. Gives its count of doors,
    /// and whether he went through that door.
    std::pair<int, bool> PlayRoom(const RoomUse& use, int door) {
        // Only a room that cannot end takes this long: the last boss, fought from afar, takes three minutes.
        constexpr int kLongestSeconds = 240;
        StartFightIn(use);
        WaitUntil(GameManager::IsGameFight);
        std::vector<std::pair<DoorColor, DoorLocation>> shown;
        for (const LevelDoors* each : LevelManager::Instance().sceneGoModel_cur->list_doors) {
            shown.emplace_back(each->doorColor, each->doorLocation);
        }
        const int doors = static_cast<int>(shown.size());
        // Neither a colour nor a side, so that only crossing a door can set them.
        GlobalProparty::doorColor_lastLevel = static_cast<DoorColor>(-1);
        GlobalProparty::doorDir_lastLevel = static_cast<DoorLocation>(-1);

        Do("door " + std::to_string(door));
        const auto isOver = [this] { return HasDialog("ThreeChooseOneDlg") || HasDialog("GameResultDlg"); };
        for (int second = 0; second < kLongestSeconds && !isOver(); ++second) Do("play 1");
        EXPECT_TRUE(isOver() && GameManager::IsGameVictory())
            << use.TemplateName() << ", door " << door << ": " << WriteJson(State());
        const bool tookIt = door > doors || (HasDialog("ThreeChooseOneDlg") &&
                                             std::pair(GlobalProparty::doorColor_lastLevel,
                                                       GlobalProparty::doorDir_lastLevel) == shown.at(door - 1));

        if (!LevelManager::Instance().IsRunOver()) LevelManager::Instance().EndRun(GameResultData::kGivenUp);
        TapWhenReady("GameResultDlg/btn_get");
        Wait(1);
        return {doors, tookIt};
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
        // The player's forecast of a hop is rough, and on the way up to one door he may be carried into the next: he
        // has a few tries at each, from the room's start.
        constexpr int kTries = 6;
        for (int door = 1, doors = 1; door <= doors; ++door) {
            bool tookIt = false;
            for (int attempt = 0; attempt < kTries && !tookIt; ++attempt) std::tie(doors, tookIt) = PlayRoom(use, door);
            EXPECT_TRUE(tookIt) << use.TemplateName() << ": door " << door << " of " << doors << " was never reached";
        }
    }
    EXPECT_FALSE(played.empty());
}

INSTANTIATE_TEST_SUITE_P(Folders, CampaignLong, testing::Values(0, 1, 2, 3, 4, 5, 1010, 1011, 1012),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace Quorvan
