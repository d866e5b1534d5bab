/*
 * Plays whole runs and checks what they leave behind: the wallet, the hero's stats, the service
 * records and the number of objects. The fixture reads the calls through the "services" command,
 * which hands out those since the last look, so a look also uses them up. Tests therefore depend
 * on the order of their looks, and some call Calls() just to drop what came before.
 */
#include <gmock/gmock.h>

#include "data/app_data.h"
#include "data/game_setting.h"
#include "data/prop_type.h"
#include "foundation/pools/pool_manager.h"
#include "foundation/state/global_proparty.h"
#include "foundation/utils/enum_extension.h"
#include "gameplay/hero/player_manager.h"
#include "gameplay/weapons/player_weapon_mgr.h"
#include "screens/framework/ui_manager.h"
#include "screens/progression/prop_data_mgr.h"
#include "screens/progression/tco_skill_item.h"
#include "support/playthrough_test.h"

namespace Quorvan {
namespace {

using testing::ElementsAre;

// Counts the root as well as everything below it: a root with two childless children gives 3.
int CountObjects(const SceneObject& root) {
    int count = 1;
    for (const SceneObject* child : root.Children()) count += CountObjects(*child);
    return count;
}

class RunTest : public PlaythroughTest {
protected:
    /// The calls since the last look, but for the analytics of currencies and first-time moments.
    std::vector<Node> Calls() {
        std::vector<Node> calls = Do("services").At("calls").items;
        // A level's first clear is a kx_guide too, but with a small id, so it stays in the list.
        std::erase_if(calls, [](const Node& call) {
            const std::string& name = call.At("name").text;
            return name.find("coins") != std::string::npos ||
                   (name == "kx_guide" && call.At("args").At("guide_id").AsInt() >= 999);
        });
        return calls;
    }

    std::vector<std::string> CallNames() {
        std::vector<std::string> names;
        for (const Node& call : Calls()) names.push_back(call.At("name").text);
        return names;
    }

    /// The one record of that name since the last look.
    Node Record(const std::string& name) {
        // This look takes the other calls as well. A record that came before it cannot be asked
        // for afterwards.
        std::vector<Node> calls = Calls();
        std::erase_if(calls, [&](const Node& call) { return call.At("name").text != name; });
        EXPECT_EQ(calls.size(), 1u) << name;
        // With no such record, at() throws and ends the test here instead of reading past the end.
        return calls.at(0).At("args");
    }

    // Deals far more than the hero's health, then takes one step so that the game can react before
    // the test looks.
    void Die() {
        PlayerManager::Instance().Hurt(9999, nullptr, true);
        Step();
    }
};

TEST_F(RunTest, FromTheSplashThroughTwoChaptersAndTheRewardsOutliveARelaunch) {
    options.scene = "Splash";
    LaunchProcess();
    Wait(10);
    StartRun();
    PlayUntil("GameResultDlg");
    Collect();
    // The first run is played in chapter 0; winning it opens chapter 1, whose title the menu then
    // shows.
    ASSERT_TRUE(Shows("1.Mossy Hollow"));

    WinChapterRun();
    // Read on the result screen before collecting and again after it, so the difference is what
    // the result pays.
    const std::map<int, std::string> before = Wallet();
    Collect();
    const std::map<int, std::string> paid = Wallet();
    EXPECT_GT(std::stoi(paid.at(kGoldPropId)), std::stoi(before.at(kGoldPropId)));
    // The hundreds of a prop id above 10000 give its type: 10305 gives 305 / 100 = 3. A prop that
    // was not in the wallet before counts as 0, so a first piece is a gain too.
    const auto morePieces = [&](const auto& prop) {
        const int type = (prop.first - 10000) / 100;
        return type == EnumExtension::ToInt(PropType::IntensityMat) &&
               std::stoi(prop.second) > (before.contains(prop.first) ? std::stoi(before.at(prop.first)) : 0);
    };
    EXPECT_TRUE(std::ranges::any_of(paid, morePieces)) << "every result pays strengthening material";

    // A new process has nothing but the save to go by, so the wallet and the open chapter must
    // come from there.
    LaunchProcess();
    Wait(10);
    EXPECT_EQ(Wallet(), paid);
    EXPECT_TRUE(Shows("2.Crystal Mine"));
    EXPECT_FALSE(Shows("Not unlocked"));
    StartRun();
    EXPECT_EQ(State().At("level").At("chapter").AsInt(), 2);
}

TEST_F(RunTest, ARedDoorsSkillChangesAStatUntilTheRunEnds) {
    // Copies the current values at the time of the call, so two results can be compared after the
    // run has changed the stats.
    const auto stats = [] {
        const PlayerDatas& all = PlayerWeaponMgr::GetPlayerDdatas();
        std::vector<float> values;
        for (const auto& stat : std::initializer_list<const QVFloat*>{
                 &*all.gunAtkInterval, &*all.gunAtkNum, &*all.gunCritRate, &*all.gunCritNum, &*all.gunHitRate,
                 &*all.swordAtkInterval, &*all.swordAtkNum, &*all.swordAtkCritRate, &*all.swordCritNum,
                 &*all.swordHitRate}) {
            values.push_back(stat->valueCur);
        }
        return values;
    };
    Launch();
    StartRun();
    ASSERT_EQ(State().At("doors").items.at(0).At("color").text, "Red");
    // Kept in a variable so that the doors looped over live as long as the loop.
    const Node state = State();
    std::vector<std::string> sides;
    for (const Node& door : state.At("doors").items) sides.push_back(door.At("side").text);
    EXPECT_THAT(sides, testing::ElementsAre("Right")) << state.At("level").At("key").text;  // high on the right
    const std::vector<float> before = stats();
    PlayUntil("ThreeChooseOneDlg");
    for (const auto& card : UIManager::Instance().Object().GetAllInChildren<TCO_SkillItem>()) {
        // The thousands of a skill id give its group, so ids from 101000 to 107999 pass.
        EXPECT_THAT(card->skillId / 1000, testing::AllOf(testing::Ge(101), testing::Le(107)));
    }
    PickSkill();
    // One changed stat out of the ten is enough, so the test holds whichever card was picked.
    EXPECT_NE(stats(), before);

    WaitUntil([&] { return StateOf("gameState") == "Fight"; });
    Tap("OnPauseBtnClick");
    TapWhenReady("btn_Back2Main");
    Collect();
    EXPECT_EQ(stats(), before);
    // The first look of this test, so it also shows that the run ended exactly once.
    EXPECT_EQ(Record("kx_end_play").At("result").text, "未完成");
}

TEST_F(RunTest, TheHeroIsRevivedOnceAndHisSecondDeathEndsTheRun) {
    Launch();
    StartRun();
    Die();
    TapWhenReady("btn_Relive_ad");
    Step(2);
    ASSERT_EQ(StateOf("advert"), "rewarded");
    CloseAdvert();
    WaitUntil([&] { return StateOf("gameState") == "Fight"; });
    const Node hero = State().At("hero");
    // The revive gives back full health, not a part of it.
    EXPECT_EQ(hero.At("hp").text, hero.At("hpMax").text);

    Die();
    EXPECT_TRUE(HasDialog("GameResultDlg"));
    const Node end = Record("kx_end_play");
    EXPECT_EQ(end.At("result").text, "失败");
    EXPECT_EQ(end.At("revive_times").AsInt(), 1);

    Collect();
    StartRun();
    Die();
    // Nobody answers the offer this time: it is still there after 8.5 seconds and has closed by
    // itself a second later.
    Wait(8.5);
    EXPECT_TRUE(HasDialog("PlayerDeadDlg")) << "each run has a revive of its own";
    Wait(1);
    EXPECT_FALSE(HasDialog("PlayerDeadDlg"));
    Collect();
    EXPECT_EQ(Record("kx_end_play").At("revive_times").AsInt(), 0);
    // The death dialog and the result must leave the game's time running at its normal speed.
    EXPECT_EQ(State().At("timeScale").AsFloat(), 1);
}

TEST_F(RunTest, TheCampaignsRulesLoseTheRunWhenTheirTimeRunsOut) {
    constexpr int kReachThePlace = 8;  // 1-5
    constexpr int kBeatTheTime = 16;   // 2-5
    Launch();
    // With no enemies to beat and a hero who cannot die, the clock is what is left to end the run.
    GlobalProparty::GameSetting().isCreateEnemy = false;
    PlayerManager::Instance().froceLive = true;
    for (const int levelId : {kReachThePlace, kBeatTheTime}) {
        SCOPED_TRACE(levelId);
        Wait(1);
        // Drops the calls of the round before, so that Record finds one end and not two.
        Calls();
        AppData::Instance().enemyLevel = levelId;
        StartRun();
        WaitUntil([&] { return Shows("seconds"); }, 3);
        WaitUntil([&] { return HasDialog("GameResultDlg"); }, 61);
        EXPECT_EQ(StateOf("gameState"), "Defeated");
        // A run lost to the clock is recorded with this word, one lost by dying with "失败".
        EXPECT_EQ(Record("kx_end_play").At("result").text, "Defeat");
        Collect();
    }
}

TEST_F(RunTest, TheServicesHearOfARunInOrder) {
    Launch();
    Wait(3);
    Calls();
    StartRun();
    // This look uses up the calls of the start, so the next list begins with the first clear of
    // the level.
    const Node start = Record("kx_start_play");
    EXPECT_EQ(start.At("play_type").text, "Adventure levels");
    EXPECT_EQ(start.At("gun_id").AsInt(), 101);

    // Coming back from the advert reconnects attribution, and both advert components ask for the next.
    PlayUntil("ThreeChooseOneDlg");
    EXPECT_THAT(CallNames(), ElementsAre("kx_guide", "IsInterstitialReady", "ShowInterstitial", "SetVerboseLogging",
                                         "ShowBanner", "StartBannerAutoRefresh", "SetStoreType", "Connect",
                                         "LoadInterstitial", "LoadInterstitial", "kx_ad_button_show"));
    PickSkill();
    WaitUntil([&] { return StateOf("gameState") == "Fight"; });
    EXPECT_THAT(CallNames(), ElementsAre("kx_skill_select", "HideBanner"));

    PlayUntil("ThreeChooseOneDlg");
    PickSkill();
    Calls();
    PlayUntil("GameResultDlg");
    const std::vector<Node> ending = Calls();
    // Stops here on another count, since the lines below pick the records by their position.
    ASSERT_EQ(ending.size(), 4u);
    EXPECT_EQ(ending[1].At("args").At("guide_name").text, "0000003");
    const Node& end = ending[2].At("args");
    EXPECT_EQ(end.At("result").text, "成功");
    EXPECT_EQ(end.At("chapter").text, "0000003");
    // The run was in chapter 0, but its victory has already opened chapter 1 when the record is
    // written.
    EXPECT_EQ(end.At("max_play_id").AsInt(), 1);
    // At 60 frames a second the frame count gives the seconds since the launch, less the 3 waited
    // before the start. Frame 5400 would mean 90 - 3 = 87, and 85 to 89 would pass.
    EXPECT_NEAR(end.At("duration").AsInt(), State().At("frame").AsInt() / 60 - 3, 2);
    EXPECT_EQ(ending[3].At("args").At("ad_position").text, "物品_多倍获得结算奖励");

    TapWhenReady("btn_adGet");
    EXPECT_THAT(CallNames(), ElementsAre("OnBtnGet_AD", "IsRewardedAdReady", "ShowRewardedAd"));
}

TEST_F(RunTest, TwentyRunsLeaveTheNumberOfObjectsLevel) {
    Launch();
    std::vector<int> objects;
    std::vector<int> outsidePools;
    for (int run = 0; run < 20; ++run) {
        AppData::Instance().enemyLevel = 1;
        // Pays for the run about to start, as a run costs 5 energy and twenty would use up the
        // supply.
        PropDataMgr::Instance().ChangePropNum(kEnergyPropId, "5", false, "Test");
        StartRun();
        PlayUntil("GameResultDlg");
        Collect();
        Wait(5);
        objects.push_back(State().At("objects").AsInt());
        // The pools may grow, so their whole tree is taken off; what remains must be the same
        // after every run.
        outsidePools.push_back(objects.back() - CountObjects(PoolManager::Instance().Object()));
    }
    EXPECT_THAT(outsidePools, testing::Each(outsidePools.front()));
    // A pool grows only when a fight is busier than any before it.
    EXPECT_LT(objects.back() - objects[9], 50) << testing::PrintToString(objects);
}

}  // namespace
}  // namespace Quorvan
