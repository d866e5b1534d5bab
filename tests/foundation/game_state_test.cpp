#include <gmock/gmock.h>

#include "data/app_data.h"
#include "foundation/state/game_manager.h"
#include "foundation/time/date_time_manager.h"
#include "gameplay/hero/player_manager.h"
#include "support/game_test.h"

namespace Quorvan {
namespace {

using GameStateTest = GameTest;

TEST_F(GameStateTest, TheHerosPoseChoosesAWeaponThatTheFightModeAllows) {
    using enum FightMode;
    using enum PlayerAtkMode;
    struct Row {
        FightMode mode;
        bool jumpShoot, swordAttacking, poseCanShoot;
        bool canShoot;
        PlayerAtkMode inHand;
    };
    const Row rows[] = {
        {远近战, false, false, true, true, Long},   {远近战, false, false, false, false, Close},
        {远近战, false, true, true, true, None},    {远近战, true, false, false, true, Close},
        {仅远程, false, false, false, false, None}, {仅远程, true, false, false, true, None},
        {仅近战, false, false, true, false, None},  {仅近战, true, false, false, false, Close},
    };
    Launch();
    Step(2);
    for (const Row& row : rows) {
        SCOPED_TRACE(&row - rows);
        AppData::Instance().fightMode = row.mode;
        GameManager::isJumpShoot = row.jumpShoot;
        GameManager::isSwordAtk = row.swordAttacking;
        GameManager::isCanShoot = !row.poseCanShoot;
        PlayerManager::Instance().playerAtkMode = None;
        row.poseCanShoot ? GameManager::SetCanShoot() : GameManager::SetCannotShoot();
        EXPECT_EQ(GameManager::isCanShoot, row.canShoot);
        EXPECT_EQ(PlayerManager::Instance().playerAtkMode, row.inHand);
    }
}

TEST_F(GameStateTest, ATimedEventFallsDueOnceAndMovesOn) {
    struct Row {
        bool daily;
        DateTimeEvtData event;
        bool due;
        std::string next;
    };
    const Row rows[] = {
        {true, {"e", 0, 5, "2029-12-31 05:00:00"}, true, "2030-01-01 05:00:00"},
        {true, {"e", 0, 4, "2029-12-31 04:00:00"}, true, "2030-01-02 04:00:00"},
        {true, {"e", 0, 5, "2030-01-01 04:59:00"}, false, "2030-01-01 04:59:00"},
        {true, {"e", 0, 5, "yesterday"}, true, "2030-01-01 05:00:00"},
        {false, {"e", 0, 2, "2030-01-01 04:00:00"}, true, "2030-01-01 06:59:00"},
        {false, {"e", 1, 2, ""}, true, "2030-01-01 05:01:00"},
    };
    options.now = "2030-01-01 04:59:00";
    Launch();
    DateTimeEvtData& saved = AppData::Instance().dateTimeEvt.list_datas.front();
    for (const Row& row : rows) {
        saved = row.event;
        const auto trigger = row.daily ? DateTimeManager::Evt_Trigger_Hour : DateTimeManager::Evt_Trigger_OffsetTime;
        EXPECT_EQ(trigger("e"), row.due);
        EXPECT_EQ(saved.targetTime, row.next);
        EXPECT_FALSE(trigger("e"));
    }

    std::string reward = "10";
    AppData::Instance().gameExitTime = "2030-01-01 04:55:30";
    DateTimeManager::GetOfflineReward(reward, 60, "5", "1000");
    EXPECT_EQ(reward, "25");
}

}  // namespace
}  // namespace Quorvan
