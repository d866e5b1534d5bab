/*
 * Checks the rules behind the screens of a run: rolled rewards, hearts, reload bar, tips, pause,
 * death and revival, payment, chapters and passing dialogs. Apart from the reward roll, which
 * needs only a table row, the tests begin in a fight without enemies, so that the hero is hurt
 * only when a test does it. They act through taps, events or direct calls, and read back the
 * dialogs, the wallet, the time scale and the service calls. Reading the calls also uses them up,
 * so older ones must be taken before the action under test.
 */
#include "data/app_data.h"
#include "data/game_setting.h"
#include "engine/assets/decode.h"
#include "engine/scene/object_template.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/events/event_manager.h"
#include "foundation/state/constants.h"
#include "foundation/state/game_manager.h"
#include "foundation/state/global_proparty.h"
#include "gameplay/hero/player_manager.h"
#include "gameplay/levels/level_manager.h"
#include "gameplay/weapons/gun.h"
#include "screens/framework/ui_manager.h"
#include "screens/progression/prop_data_mgr.h"
#include "screens/run/boss_warning_dlg.h"
#include "screens/run/continue_hit_dlg.h"
#include "screens/run/game_result_dlg.h"
#include "screens/run/near_death_dlg.h"
#include "screens/run/pause_game_dlg.h"
#include "screens/run/player_dead_dlg.h"
#include "screens/run/player_ui_bullet_num.h"
#include "screens/run/player_ui_hp.h"
#include "screens/run/player_ui_info.h"
#include "screens/run/reward_roll.h"
#include "screens/run/ui_enemy_wave.h"
#include "support/engine_test.h"
#include "support/game_test.h"

namespace Quorvan {
namespace {

using Names = std::vector<std::string>;

using RewardRollTest = EngineTest;

TEST_F(RewardRollTest, DrawsInOrderMergesRepeatsAndSkipsWhatMissesItsChance) {
    // The two ends of each range are equal, which fixes the counts and leaves no luck in the
    // result.
    const GameResultConfigInfo row{.propNum_lift = {2, 2},
                                   .propBranch_lift = {3},
                                   .propNum_advance = {1, 1},
                                   .porpBranch_advance = {1},
                                   .propGetRate_plane_gun = 1,
                                   .propNum_plane_gun = {1, 1},
                                   .propBranch_plane_gun = {2},
                                   .propGetRate_role = 1,
                                   .propNum_role = {4, 4},
                                   .propNum_gold = {50, 50},
                                   .propGetRate_dia = 1,
                                   .propNum_dia = {7, 7}};
    // The 7 and the 50 come out under 10002 and 10001. Nothing carries the 4 of the role range,
    // for which the row names no branch.
    EXPECT_EQ(RewardRoll::ForResult(row), (RewardRoll::List{{10403, 2}, {10202, 1}, {10002, 7}, {10001, 50}}));
    // Even an empty row yields the gold entry, with a count of 0.
    EXPECT_EQ(RewardRoll::ForResult({}), (RewardRoll::List{{10001, 0}}));
}

/// A run that has reached its first fight, in a room that releases no enemies.
class RunScreensTest : public GameTest {
protected:
    void SetUp() override {
        Launch();
        // Has to come between the launch and the start of the fight, before the room could release
        // anyone.
        GlobalProparty::GameSetting().isCreateEnemy = false;
        TapWhenReady("btn_StartGame");
        WaitUntil(GameManager::IsGameFight);
        // Drops the calls made on the way here, so that a test sees only its own.
        TakeCalls();
    }

    template <class T>
    static T& The() {
        // Finds inactive objects as well, so a dialog can be prepared before it is first shown.
        // The object must exist, as the handle is dereferenced.
        return *Handle(World::Current().Find<T>(Search::IncludeInactive));
    }
    static PlayerManager& Hero() { return PlayerManager::Instance(); }
    static GameResultData& TheRun() { return GlobalProparty::gameResultData; }

    void Die() {
        Hero().Hurt(Hero().HpMax, &Hero().Object(), true);
        // Either dialog may follow: the first death offers a revival, while a death after the
        // revival goes straight to the result.
        WaitUntil([this] { return HasDialog("PlayerDeadDlg") || HasDialog("GameResultDlg"); });
    }
    void GiveUp() {
        Tap("OnPauseBtnClick");
        Tap("btn_Back2Main");
    }

    /// The names of the service calls since the last time, but for the loading of adverts.
    Names TakeCalls() {
        Names names;
        const Node reply = Do("services");
        for (const Node& call : reply.At("calls").AsList()) {
            const std::string& name = call.At("name").AsText();
            // Calls whose names begin with "Is" are left out too.
            if (!name.starts_with("Load") && !name.starts_with("Is")) names.push_back(name);
        }
        return names;
    }

    /// Taps a button of the result, and expects each reward so many times over in the wallet.
    void ExpectPaid(const std::string& button, int times) {
        // A copy, whose counts are turned into the balances expected after the tap. With 200 in
        // the wallet, a reward of 50 and `times` 1, the entry becomes 250; `times` 0 demands an
        // unchanged wallet.
        RewardRoll::List wanted = The<GameResultDlg>().list_propDatas;
        for (auto& [id, count] : wanted) count = PropDataMgr::GetPropNum(id) + count * times;
        Tap(button);
        for (const auto& [id, count] : wanted) EXPECT_EQ(PropDataMgr::GetPropNum(id), count) << id;
    }
};

TEST_F(RunScreensTest, TheHeartsAlwaysAddUpToTheHitPoints) {
    // A heart holds 4 hit points, and the row has as many as the maximum needs, rounded up. For 13
    // of 17 that is five hearts: three full ones for 12, a quarter for the last point and an empty
    // one. A maximum of 0 leaves no heart at all.
    const struct {
        int current, maximum;
        std::vector<float> row;  ///< From the left.
    } cases[] = {{8, 8, {1, 1}},         {4, 8, {1, 0}},
                 {10, 10, {1, 1, 0.5f}}, {5, 10, {1, 0.25f, 0}},
                 {7, 10, {1, 0.75f, 0}}, {13, 17, {1, 1, 1, 0.25f, 0}},
                 {0, 8, {0, 0}},         {0, 0, {}}};
    for (const auto& [current, maximum, row] : cases) {
        EventManager::TriggerEvent(EventDicKey::Event_UILalyer, Event_UILalyer::ui_refreshPlayerHp, current, maximum);
        std::vector<float> shown;
        for (const auto& heart : The<PlayerUIHP>().Object().GetAllInChildren<PlayerUIHP_HeartItem>()) {
            shown.push_back(heart->img_progress_max->fillAmount);
        }
        // Exact comparison works here because quarters have an exact binary form.
        EXPECT_EQ(shown, row) << current << " of " << maximum;
    }
}

TEST_F(RunScreensTest, TheHopButtonsMoveTheHero) {
    Wait(1);
    for (const auto& [button, side] : {std::pair("btn_right", 1.f), std::pair("btn_left", -1.f)}) {
        const float before = Hero().Object().Position().x;
        Tap(button);
        Wait(0.2);
        // The factor turns a move to the left into a positive distance, so one check serves both
        // buttons.
        EXPECT_GT((Hero().Object().Position().x - before) * side, 0.5f) << button;
    }
}

TEST_F(RunScreensTest, TheReloadBarHeardTheGunStartWhileItsLayerWasHidden) {
    // The gun reports its magazine once, when it starts, long before the fight layer is first shown.
    const auto& bar = The<PlayerUIBulletNum>();
    // A condition of the test: the bar is expected to show only because this gun's magazine is
    // finite.
    ASSERT_FALSE(Hero().gun_now->isInfiniteBulletNum);
    EXPECT_TRUE(bar.isNotInfiniteBulletNum);
    EXPECT_TRUE(bar.Object().IsActive());
}

TEST_F(RunScreensTest, TheReloadBarGivesTheGunItsBulletsUnlessItIsBrokenOff) {
    const auto raise = [](Event_UILalyer id) { EventManager::TriggerEvent(EventDicKey::Event_UILalyer, id); };
    const auto& bar = The<PlayerUIBulletNum>();
    // A reference, so the later checks read what the bar has done to the gun itself.
    GunState& state = Hero().gun_now->gunState;

    state = GunState::AutoGettingBullet_start;
    raise(Event_UILalyer::ui_restorePlayerBulletNum);
    Wait(0.5);
    // Half full after half a second, as the whole fill takes one second; the tolerance allows for
    // whole frames.
    EXPECT_NEAR(bar.image_progress->fillAmount, 0.5f, 0.03f);
    raise(Event_UILalyer::ui_stopRestorePlayerBulletNum);
    Wait(1);
    // The second waited here would have been enough to finish, so both the frozen bar and the
    // unchanged state show that the stop took hold.
    EXPECT_EQ(bar.image_progress->fillAmount, bar.lastProgress);
    EXPECT_EQ(state, GunState::AutoGettingBullet_start);

    raise(Event_UILalyer::ui_restorePlayerBulletNum);
    // Slightly more than the full second, after which the bar must have moved the gun out of the
    // reloading state.
    Wait(1.1);
    EXPECT_NE(state, GunState::AutoGettingBullet_start);
}

TEST_F(RunScreensTest, ATipLastsItsFullTimeAfterReplacingAnotherAndLevelsPastTheCampaignAreIgnored) {
    const auto tip = [](const char* text, float seconds) {
        EventManager::TriggerEvent(EventDicKey::Event_UILalyer, Event_UILalyer::ui_refreshPlayerUITip,
                                   std::string(text), seconds);
    };
    const Text& line = *The<PlayerUIInfo>().text_tip;
    // The first tip would end at 1.0 seconds. The second, sent at 0.6, must still stand at 1.2 and
    // end at 1.6, so it is gone at the last look at 1.8. A timer left over from the first would
    // hide it too early.
    tip("first", 1);
    Wait(0.6);
    tip("second", 1);
    Wait(0.6);
    EXPECT_TRUE(line.Object().IsActive());
    EXPECT_EQ(line.text, "second");
    Wait(0.6);
    EXPECT_FALSE(line.Object().IsActive());

    const auto level = [](int id) {
        EventManager::TriggerEvent(EventDicKey::Event_UILalyer, Event_UILalyer::ui_refreshHeighestLevelNum, id);
    };
    const Text& number = *The<PlayerUIInfo>().text_curLevelNum;
    const std::string shown = number.text;
    const int highest = AppData::Instance().heighestLevelNum;
    // A number beyond the campaign must change neither the record nor the label, while the next
    // level after the highest is accepted.
    level(1010);
    EXPECT_EQ(AppData::Instance().heighestLevelNum, highest);
    EXPECT_EQ(number.text, shown);
    level(highest + 1);
    EXPECT_EQ(AppData::Instance().heighestLevelNum, highest + 1);
}

TEST_F(RunScreensTest, PauseHoldsTheFightThroughItsCountdown) {
    Tap("OnPauseBtnClick");
    // Longer than the countdown, to show that it starts with the button and not with the pause.
    Wait(5);
    Tap("btn_BackGame");
    // Puts each look in the middle of a digit, at 0.5, 1.5 and 2.5 seconds; the last wait ends at
    // 3.5, after the count is over.
    Wait(0.5);
    for (const char* digit : {"3", "2", "1"}) {
        EXPECT_EQ(The<PauseGameDlg>().text_NumCount->text, digit);
        EXPECT_EQ(Time::Scale(), 0);
        // Uses Try because the refusal is the expected answer: once the countdown runs, the run
        // can no longer be given up.
        EXPECT_FALSE(Try("tap btn_Back2Main").At("ok").AsBool());
        Wait(1);
    }
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(HasDialog("PauseGameDlg"));
}

TEST_F(RunScreensTest, GivingUpPaysOnceAndLeadsToTheMenu) {
    GiveUp();
    EXPECT_EQ(TakeCalls(), (Names{"kx_end_play", "kx_ad_button_show"}));
    EXPECT_EQ(TheRun().play_result, GameResultData::kGivenUp);
    EXPECT_TRUE(The<GameResultDlg>().go_def->IsActive());
    EXPECT_EQ(The<GameResultDlg>().resultCondition, 0);

    ExpectPaid("btn_get", 1);
    const int gold = PropDataMgr::GetPropNum(kGoldPropId);
    // A second claim made directly, past the button, must not add to the gold.
    The<GameResultDlg>().OnBtnGet(1);
    Wait(1);
    EXPECT_EQ(PropDataMgr::GetPropNum(kGoldPropId), gold);
    EXPECT_EQ(State().At("layer").AsText(), "MainLayer");
}

TEST_F(RunScreensTest, DeathCountsDownInRealTimeAndCanBeHurried) {
    Die();
    EXPECT_EQ(TakeCalls(), (Names{"kx_ad_button_show", "ShowBanner", "StartBannerAutoRefresh"}));
    Wait(2);
    // The game's time stands still while the number goes on falling, so the countdown cannot
    // depend on scaled time.
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(The<PlayerDeadDlg>().text_timeCount->text, "7");
    for (int tap = 0; tap < 5; ++tap) Tap("btn_AccerallyTimeCount");
    // Five taps take 5 off the 7 and leave two seconds: the result is not there after 1.6 but is
    // after 2.0.
    Wait(1.6);
    EXPECT_FALSE(HasDialog("GameResultDlg"));
    Wait(0.4);
    EXPECT_TRUE(HasDialog("GameResultDlg"));
    EXPECT_FALSE(HasDialog("PlayerDeadDlg"));
    EXPECT_EQ(TheRun().play_result, GameResultData::kDied);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(RunScreensTest, AnAdvertRevivesOnceAndTheNextDeathEndsTheRun) {
    Die();
    // Clears the calls made by the death itself, such as the showing of the banner.
    TakeCalls();
    Tap("btn_Relive_ad");
    EXPECT_EQ(TakeCalls(), (Names{"OnReliveAdBtnClick", "ShowRewardedAd", "HideBanner"}));
    TapWhenReady("btn_closeAdvert");
    WaitUntil([] { return GameManager::IsGameFight() && Hero().mHpNow > 0; });
    EXPECT_FALSE(HasDialog("PlayerDeadDlg"));
    EXPECT_EQ(TheRun().reviveNum, 1);

    Die();
    // The only revival is spent, so no second offer comes in between.
    EXPECT_TRUE(HasDialog("GameResultDlg"));
    EXPECT_EQ(Time::Scale(), 1);
}

class RunScreensWithoutAdvertsTest : public RunScreensTest {
protected:
    // Done in the constructor because the settings file must be named before SetUp launches the
    // game.
    RunScreensWithoutAdvertsTest() { options.settingsFile = WriteFile("no_fill.yaml", "adverts: {fill: false}"); }
};

TEST_F(RunScreensWithoutAdvertsTest, AdvertButtonsGiveNothingAndTheirDialogsStay) {
    Die();
    TakeCalls();
    Tap("btn_Relive_ad");
    // With no advert to be had, "ShowRewardedAd" is missing from the calls, and the revival below
    // is not used up.
    EXPECT_EQ(TakeCalls(), (Names{"OnReliveAdBtnClick", "HideBanner"}));
    EXPECT_EQ(Hero().reliveNum.cur, 1);

    // Set while the result is still hidden. The wait that follows lets the countdown of the death
    // run out by itself.
    The<GameResultDlg>().adGetRate = 2;
    WaitUntil([this] { return HasDialog("GameResultDlg"); });
    ExpectPaid("btn_adGet", 0);
    EXPECT_TRUE(HasDialog("GameResultDlg"));
}

TEST_F(RunScreensTest, AGoldTrainingPaysOnlyWhatTheAdvertAdds) {
    // The play type and the gathered gold must be in place before GiveUp, since the result is made
    // up from them.
    TheRun().play_type = MConstantValue::playType_Train_Gold;
    GlobalProparty::goldGetNumInGameScene = 350;
    The<GameResultDlg>().adGetRate = 5;
    GiveUp();
    // Read back rather than taken as 5, so the label and the payment are checked against the rate
    // in use.
    const int rate = The<GameResultDlg>().adGetRate;
    EXPECT_EQ(The<GameResultDlg>().list_propDatas, (RewardRoll::List{{kGoldPropId, 350}}));
    EXPECT_TRUE(Shows(std::to_string(rate) + "Receive"));
    TakeCalls();
    // One share less than the label promises: at a rate of 5, the 350 gold adds 4 times 350, which
    // is 1400.
    ExpectPaid("btn_adGet", rate - 1);
    const Names calls = TakeCalls();
    // Guards the range below, which needs at least two calls to exist.
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ(Names(calls.begin(), calls.begin() + 2), (Names{"OnBtnGet_AD", "ShowRewardedAd"}));
}

TEST_F(RunScreensTest, EachSideOfTheResultTellsListenersWhichItIs) {
    Names heard;
    const EventManager::CallBack<> won([&] { heard.push_back("won"); });
    const EventManager::CallBack<> lost([&] { heard.push_back("lost"); });
    EventManager::AddEvent(EventDicKey::Event_Player, Event_Player::evt_gameResultVic, won);
    EventManager::AddEvent(EventDicKey::Event_Player, Event_Player::evt_gameResultDef, lost);
    const int level = LevelManager::Instance().levelDataConfigInfo_cur.markLevel.y;

    struct Row {
        void (GameResultDlg::*side)();
        const char* heard;
        bool isWon;
        int resultCondition;
    };
    // A win counts the current level as cleared, a loss only the one before it. Both rows use the
    // same dialog, so the second also shows that the winning side is switched off again.
    for (const Row row :
         {Row{&GameResultDlg::VicFunc, "won", true, level}, Row{&GameResultDlg::DefFunc, "lost", false, level - 1}}) {
        GameResultDlg& result = The<GameResultDlg>();
        (result.*row.side)();
        // Equal to a single name, so a side neither sends its event twice nor sends the other's.
        EXPECT_EQ(heard, Names{row.heard});
        EXPECT_EQ(result.go_vic->IsActiveSelf(), row.isWon);
        EXPECT_EQ(result.go_def->IsActiveSelf(), !row.isWon);
        EXPECT_EQ(result.resultCondition, row.resultCondition);
        heard.clear();
    }
    // The callbacks refer to the local `heard`, so they must be taken off before the test returns.
    EventManager::DelEvent(EventDicKey::Event_Player, Event_Player::evt_gameResultVic, won);
    EventManager::DelEvent(EventDicKey::Event_Player, Event_Player::evt_gameResultDef, lost);
}

TEST_F(RunScreensTest, AClearedChapterOpensTheNextAndNoOther) {
    const auto isOpen = [](int chapter) {
        return LevelManager::GetChapterDataInfo(chapter).chapterState != ChapterDifficultyBranch::Lock;
    };
    const int chapter = LevelManager::Instance().levelDataConfigInfo_cur.markLevel.x;
    const int levels = LevelManager::GetChapterDataInfo(chapter).levelNum;
    ASSERT_FALSE(isOpen(chapter + 1));
    // Counting from the level the run began with, adding `levels - 1` gives the chapter's last
    // one: for 10 levels, 9 further on.
    LevelManager::Instance().Jump2ChooseLevel(AppData::Instance().enemyLevel + levels - 1);
    Wait(2.5);
    LevelManager::Instance().DefaultMissionClearFunc();
    WaitUntil([this] { return HasDialog("VictoryDlg"); });
    WaitUntil([this] { return HasDialog("GameResultDlg"); });
    EXPECT_TRUE(The<GameResultDlg>().go_vic->IsActive());
    EXPECT_EQ(The<GameResultDlg>().resultCondition, levels);
    EXPECT_TRUE(isOpen(chapter + 1));
    // The opening goes one chapter ahead and no further.
    EXPECT_FALSE(isOpen(chapter + 2));
    ExpectPaid("btn_get", 1);
}

TEST_F(RunScreensTest, PassingDialogsLeaveByThemselves) {
    UIManager& screens = UIManager::Instance();
    screens.ShowDlg<NearDeathDlg>(false);
    screens.ShowDlg<BossWarningDlg>(101);
    Wait(1.7);
    // Both dialogs are still up after 1.7 seconds with the time stopped; a second later they have
    // gone and the time runs again.
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(HasDialog("BossWarningDlg") && HasDialog("NearDeathDlg"));
    Wait(1);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(HasDialog("BossWarningDlg") || HasDialog("NearDeathDlg") || GameManager::isShowNearDeathDlg);

    // Shown with `true`, this dialog stays, unlike the one shown with `false` above.
    screens.ShowDlg<NearDeathDlg>(true);
    screens.ShowDlg<ContinueHitDlg>();
    // Showing it again while it is open raises its number to 2.
    screens.ShowDlg<ContinueHitDlg>();
    EXPECT_EQ(The<ContinueHitDlg>().text_continueNum->text, "2");
    // The tap must get through with both dialogs open, so neither may cover the hop buttons.
    Tap("btn_left");
    Wait(2.1);
    EXPECT_TRUE(HasDialog("NearDeathDlg"));
    EXPECT_FALSE(HasDialog("ContinueHitDlg"));
}

TEST_F(RunScreensTest, TheWaveStripKeepsTheCurrentLevelInTheMiddle) {
    auto& strip = LoadAsset<ObjectTemplate>("screens/enemy_wave")
                      ->Instantiate({.parent = UIManager::Instance().layerRoot})
                      .Require<UIEnemyWave>();
    strip.InitInfo();
    // The strip shows up to two numbers on either side of the level, so 7 gives 5 to 9. Level 1
    // lacks two on its left and level 2 lacks one, and the strip moves 70 to the right for each,
    // by 140 and by 70.
    const std::tuple<int, float, const char*> cases[] = {
        {1, 140, "123"}, {2, 70, "1234"}, {3, 0, "12345"}, {7, 0, "56789"}};
    for (const auto& [level, x, numbers] : cases) {
        EventManager::TriggerEvent(EventDicKey::Event_UILalyer, Event_UILalyer::ui_refreshEnemyWave_event, level,
                                   false);
        std::string shown;
        // Joins the labels in child order, so a wrong order fails as well as a wrong number.
        for (const auto& text : strip.bg_trs->Object().GetAllInChildren<Text>()) shown += text->text;
        EXPECT_EQ(shown, numbers);
        EXPECT_EQ(strip.bg_trs->AnchoredPosition().x, x);
    }
    strip.ShowWaveNumNoticeDlg();
    Step(10);
    EXPECT_TRUE(Shows("On7Layer"));
}

}  // namespace
}  // namespace Quorvan
