/*
 * Plays runs in the launched game and compares what it tells the outside services with the
 * expected calls. One run is played through the screen and checked for the order of the calls; the
 * other is pushed along through the managers to a known level and checked for the text of the
 * records. In both, the recorder is made after the launch and read once the run has reached its
 * end, so the lists begin with the tap on the start button.
 */
#include <gmock/gmock.h>

#include "data/app_data.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "foundation/state/game_manager.h"
#include "gameplay/enemies/enemy_manager.h"
#include "gameplay/hero/player_manager.h"
#include "gameplay/levels/level_doors.h"
#include "gameplay/levels/level_manager.h"
#include "screens/progression/tco_skill_item.h"
#include "services/sdk_control.h"
#include "support/game_test.h"
#include "support/service_calls.h"

namespace Quorvan {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

using RunReportsTest = GameTest;

TEST_F(RunReportsTest, ARunCallsTheOutsideServicesInOrder) {
    Launch();
    Wait(1);
    ServiceCalls calls;

    Tap("btn_StartGame");
    Wait(2);
    // The taps after this wait for their buttons, so they do not depend on the moment at which the
    // fight ends.
    Do("play 120");
    TapWhenReady("btn_closeAdvert");
    TapWhenReady("TCO_SkillItem");
    WaitUntil([&] { return State().At("gameState").text == "Fight"; });
    TapWhenReady("OnPauseBtnClick");
    TapWhenReady("btn_Back2Main");
    TapWhenReady("btn_adGet");
    TapWhenReady("btn_closeAdvert");
    // The menu is back only after the rewarded advert has closed, so the calls that follow it
    // (reconnecting and loading the next advert) are in the list by now.
    WaitUntil([&] { return Shows("START"); });

    // Gold and first-time moments are reported whenever they happen to come.
    std::vector<std::string> names;
    for (const engine::ServiceCall& call : calls.all) {
        if (call.name != "kx_get_coins" && call.name != "kx_guide") names.push_back(call.name);
    }
    // The whole list is compared in order, so one call more, less or elsewhere fails the test.
    // SetStoreType and Connect come twice because the run comes back from two adverts.
    EXPECT_THAT(names, ElementsAreArray<std::string>({
                           "kx_cost_coins",          "kx_start_play",     "IsInterstitialReady",
                           "ShowInterstitial",       "SetVerboseLogging", "ShowBanner",
                           "StartBannerAutoRefresh", "SetStoreType",      "Connect",
                           "LoadInterstitial",       "LoadInterstitial",  "kx_ad_button_show",
                           "kx_skill_select",        "HideBanner",        "kx_end_play",
                           "kx_ad_button_show",      "OnBtnGet_AD",       "IsRewardedAdReady",
                           "ShowRewardedAd",         "SetStoreType",      "Connect",
                           "LoadRewardedAd",
                       }));
    EXPECT_THAT(calls.Args("ShowInterstitial"), ElementsAre(HasSubstr("MY_INTER_PLACEMENT")));
    EXPECT_THAT(calls.Args("ShowRewardedAd"), ElementsAre(HasSubstr("MY_REWARDED_PLACEMENT")));
    // The key is four digits of chapter and three of level: 0000001 is level 1 of chapter 0. The
    // run is left one door later, so its end carries 0000002.
    EXPECT_THAT(calls.Args("kx_start_play"), ElementsAre(EndsWith(R"("chapter":"0000001"})")));
    EXPECT_THAT(calls.Args("kx_end_play"), ElementsAre(AllOf(HasSubstr(R"("result":"未完成")"),
                                                             EndsWith(R"("revive_times":0,"chapter":"0000002"})"))));
}

TEST_F(RunReportsTest, EachRecordOfARunCarriesItsPlaceItsWeaponsAndItsRevives) {
    // Level ids run on from chapter to chapter: 4 is level 1 of chapter 1, which the records write
    // as play_id 1, play_lev 1 and key 0001001.
    constexpr int kChapterOneFirstLevel = 4;
    Launch();
    Wait(1);
    // The menu refuses to start a chapter that is not open. The state set here also shows in the
    // records, as max_play_id 1 and the difficulty "简单" (easy).
    for (LevelChapterData& chapter : AppData::Instance().list_chapterLevelInfo) {
        if (chapter.chapter == 1) chapter.chapterState = ChapterDifficultyBranch::Easy;
    }
    AppData::Instance().enemyLevel = kChapterOneFirstLevel;
    PlayerManager& hero = PlayerManager::Instance();
    ServiceCalls calls;

    Tap("btn_StartGame");
    WaitUntil(GameManager::IsGameFight);
    // The condition does the fighting: each check kills the enemies present, so those that come
    // later fall at a later check.
    WaitUntil(
        [] {
            EnemyManager::Instance().KillAllCurrentScenePartEnemy();
            return GameManager::IsGameVictory();
        },
        60);
    LevelManager& flow = LevelManager::Instance();
    WaitUntil([&] { return flow.sceneGoModel_cur->list_doors.front()->DoorState() == DoorState::Open; });
    flow.sceneGoModel_cur->list_doors.front()->PlayerAcross();
    TapWhenReady("btn_closeAdvert");
    // The fade stops touches, so the card can be tapped only when the transition is gone.
    WaitUntil([&] { return HasDialog("ThreeChooseOneDlg") && !HasDialog("TransitionDlg"); });
    // Read before the tap, while the card is still there, so the expected record holds whichever
    // skill was offered.
    const std::string skill = World::Current().Find<TCO_SkillItem>()->tmp_SkillName->text;
    // Set before the pick, so that the offer to take the skill double comes up; the second button
    // record and the pass button below depend on it.
    flow.levelDataConfigInfo_cur.doubleGetBtnRate = 1;
    TapWhenReady("TCO_SkillItem");
    TapWhenReady("OnPassBtnClick");
    WaitUntil(GameManager::IsGameFight);

    // Damage equal to the full health kills in one blow. The first death offers a revive, the
    // second leads to the result.
    hero.Hurt(hero.HpMax, &hero.Object(), true);
    TapWhenReady("btn_Relive_ad");
    TapWhenReady("btn_closeAdvert");
    WaitUntil(GameManager::IsGameFight);
    Wait(3);
    hero.Hurt(hero.HpMax, &hero.Object(), true);
    WaitUntil([&] { return HasDialog("GameResultDlg"); });

    // The six numbers first: lev, max_lev, the chapter and level played, the highest chapter open and its length.
    const std::string rewarded = SDKControl::GetAdPositionRit_id();
    // The type is the part of the place before the underscore: "道具_角色复活" gives "道具". Doubled
    // braces come out of the format as single ones.
    const auto button = [&](const std::string& place, int level) {
        return fmt::format(R"({{"lev":0,"max_lev":0,"play_id":1,"play_lev":{},"max_play_id":1,"max_play_lev":8,)"
                           R"("ad_type":"激励视频","ad_position":"{}","ad_position_type":"{}","rit_id":"{}"}})",
                           level, place, place.substr(0, place.find('_')), rewarded);
    };
    // Ends in a comma so that another field can follow; the start and the end record share it.
    const std::string weapons = R"("weapon_id":201,"weapon_name":"Moon Edge","weapon_level":1,"weapon_advancedlvl":0,)"
                                R"("gun_id":101,"gun_name":"Pop Blaster","gun_level":1,"gun_advancedlvl":0,)";
    EXPECT_THAT(
        calls.Args("kx_start_play"),
        ElementsAre(R"({"lev":0,"max_lev":0,"play_id":1,"play_lev":1,"max_play_id":1,"max_play_lev":8,)"
                    R"("play_type":"Adventure levels","play_difficulty":"简单","is_continue":0,"role_id":"Dravok",)" +
                    weapons + R"("chapter":"0001001"})"));
    // Other guide records may come too, hence Contains. This one carries the level's id and key,
    // but zeros in the six numbers.
    EXPECT_THAT(calls.Args("kx_guide"),
                Contains(R"({"lev":0,"max_lev":0,"play_id":0,"play_lev":0,"max_play_id":0,"max_play_lev":0,)"
                         R"("guide_id":4,"guide_name":"0001001"})"));
    // The skill choice still counts as level 1 although the door has been crossed; the revive and
    // the result belong to level 2.
    EXPECT_THAT(calls.Args("kx_ad_button_show"),
                ElementsAre(button("道具_换一批三选一", 1), button("道具_双倍领取三选一", 1),
                            button("道具_角色复活", 2), button("物品_多倍获得结算奖励", 2)));
    EXPECT_THAT(calls.Args("kx_skill_select"),
                ElementsAre(R"({"lev":0,"max_lev":0,"play_id":1,"play_lev":1,"max_play_id":1,"max_play_lev":8,)"
                            R"("skill_name":")" +
                            skill + R"(","skill_tpye":"ATK","skill_aftlevel":1,"chapter":"0001001"})"));
    const std::vector<std::string> ends = calls.Args("kx_end_play");
    ASSERT_EQ(ends.size(), 1u);
    // The duration varies, so the record is compared up to it and again from the weapons on.
    EXPECT_THAT(ends[0],
                StartsWith(R"({"lev":0,"max_lev":0,"play_id":1,"play_lev":2,"max_play_id":1,"max_play_lev":8,)"
                           R"("play_type":"Adventure levels","play_difficulty":"简单","result":"失败","duration":)"));
    EXPECT_THAT(ends[0], EndsWith("," + weapons + R"("revive_times":1,"chapter":"0001002"})"));
    EXPECT_THAT(calls.Args("ShowRewardedAd"), ElementsAre(HasSubstr(rewarded)));
}

}  // namespace
}  // namespace Quorvan
