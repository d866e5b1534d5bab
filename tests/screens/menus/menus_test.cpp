/*
 * Tests the splash, the main menu with its chapters, tabs and counters, and the dialogs for
 * settings, exit and privacy. The tests tap as a player would and read the result from the screen,
 * from AppData or from the recorded service calls. Where playing on would take too long they write
 * chapters or energy straight into the saved data. MainLayer has to be shown again after the
 * chapters change, which OpenChaptersUpTo takes care of.
 */
#include <gmock/gmock.h>

#include "data/app_data.h"
#include "data/prop_type.h"
#include "data/tables/chapter_unlock_config.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/ui/widget.h"
#include "foundation/product.h"
#include "foundation/state/global_proparty.h"
#include "screens/framework/ui_manager.h"
#include "screens/menus/exit_dlg.h"
#include "screens/menus/main_layer.h"
#include "screens/menus/setting_toggle.h"
#include "screens/menus/splash_layer.h"
#include "screens/progression/prop_data_mgr.h"
#include "support/game_test.h"
#include "support/service_calls.h"

namespace Quorvan {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;

class MenuTest : public GameTest {
protected:
    /// Launches to the menu with the chapters up to that one open.
    void LaunchAtChapter(int highest) {
        Launch();
        Wait(0.5);
        OpenChaptersUpTo(highest);
    }

    // Opens chapters but closes none: those above the given one stay as they are. Hiding and
    // showing the layer makes the menu build itself from the new state.
    void OpenChaptersUpTo(int highest) {
        for (LevelChapterData& chapter : AppData::Instance().list_chapterLevelInfo) {
            if (chapter.chapter <= highest) chapter.chapterState = ChapterDifficultyBranch::Easy;
        }
        UIManager::Instance().HideLayer<MainLayer>();
        UIManager::Instance().ShowLayer<MainLayer>();
        Step(2);
    }

    void ExpectToast(const std::string& text) {
        // Gives the toast time to unfold before its text is looked for.
        Wait(0.3);
        EXPECT_TRUE(Shows(text)) << text;
    }

    static int Energy() { return PropDataMgr::GetPropNum(kEnergyPropId); }
    // Writes the count directly, so no analytics call is made and tests can still expect an empty
    // list.
    static void SetEnergy(int count) { PropDataMgr::GetPropSavedData(kEnergyPropId)->num = count; }
    // Finds hidden objects too, so false means hidden; the name itself must exist.
    static bool IsShown(const std::string& name) { return World::Current().FindObject(name)->IsActive(); }
};

TEST_F(MenuTest, TheSplashShowsThreePanelsAndThenCountsTheGameIn) {
    Launch("Splash");
    const Handle<SplashLayer> splash = World::Current().Find<SplashLayer>();
    // Seconds since the launch, and the id of the panel shown then. No panel has the id -1, so at
    // 0.2 all of them must be hidden.
    const std::pair<double, int> panelAt[] = {{0.2, -1}, {1.5, 0}, {2.3, 1}, {6, 1}, {6.2, 2}};
    double now = 0;
    for (const auto& [time, shown] : panelAt) {
        // The exchange stores the new time and returns the old one, so each wait is the
        // difference: 0.2, then 1.3, 0.8, 3.7 and 0.2.
        Wait(time - std::exchange(now, time));
        for (const SplashDatas& panel : splash->list_splashs) {
            EXPECT_EQ(panel.pannel->IsActive(), panel.id == shown) << "panel " << panel.id << " at " << time;
        }
    }
    EXPECT_FALSE(splash->isBeginLoad);
    // Loading begins between 6.2 and 6.3 seconds, once the last panel has been up for a moment.
    Wait(0.1);
    EXPECT_TRUE(splash->isBeginLoad);

    Tap("OnAgeTipAgreementShowBtnClick");
    EXPECT_TRUE(Shows("For ages"));
    Tap("OnAgeTipAgreementHideBtnClick");
    EXPECT_FALSE(Shows("For ages"));

    int shownProgress = splash->nowProcess;
    WaitUntil([&] {
        // The handle turns empty when the splash goes with its scene, so the progress is read only
        // while it is there. The last value is kept outside for the check after the change.
        if (splash) {
            // The number may rise by one at most between two checks, so the player sees it count
            // and not jump.
            EXPECT_LE(splash->nowProcess - shownProgress, 1);
            shownProgress = splash->nowProcess;
        }
        return Scenes::ActiveName() == "Game_Zorbit";
    });
    EXPECT_EQ(shownProgress, 100);
    WaitUntil([&] { return Shows("START"); });
}

TEST_F(MenuTest, ARunCostsFiveEnergyAndNeedsAnOpenChapter) {
    LaunchAtChapter(1);
    ServiceCalls calls;
    // Just enough for a run, so the refusal that follows can only be due to the closed chapter.
    SetEnergy(5);
    Tap("btn_next");
    Tap("btn_StartGame");
    ExpectToast("The current chapter is not unlocked");
    EXPECT_EQ(Energy(), 5);

    Tap("btn_last");
    // One less than a run costs, now in a chapter that is open.
    SetEnergy(4);
    Tap("btn_StartGame");
    ExpectToast("It's boring~");
    EXPECT_TRUE(IsShown("AdGetEnegyPanel"));
    EXPECT_EQ(Energy(), 4);
    // Neither refused start may be reported as a run or as a payment.
    EXPECT_THAT(calls.Names("analytics"), IsEmpty());

    Tap("AdGetPropDlg/OnHideBtnClick");
    SetEnergy(5);
    Tap("btn_StartGame");
    EXPECT_EQ(Energy(), 0);
    // The payment is reported before the run it pays for.
    EXPECT_THAT(calls.Names("analytics"), ElementsAre("kx_cost_coins", "kx_start_play"));
    EXPECT_THAT(
        calls.Args("kx_start_play"),
        ElementsAre(R"({"lev":0,"max_lev":0,"play_id":1,"play_lev":1,"max_play_id":1,"max_play_lev":8,)"
                    R"("play_type":"Adventure levels","play_difficulty":"简单","is_continue":0,"role_id":"Dravok",)"
                    R"("weapon_id":201,"weapon_name":"Moon Edge","weapon_level":1,"weapon_advancedlvl":0,)"
                    R"("gun_id":101,"gun_name":"Pop Blaster","gun_level":1,"gun_advancedlvl":0,"chapter":"0001001"})"));
    WaitUntil([&] { return State().At("layer").text == "GameLayer"; });
}

TEST_F(MenuTest, BrowsingChaptersMovesTheStartLevelOnlyToOpenOnes) {
    LaunchAtChapter(2);
    EXPECT_TRUE(Shows("2.Crystal Mine"));
    // The menu chose this level itself, as chapter 2 is the highest one open.
    const int secondChapterStart = AppData::Instance().enemyLevel;
    const std::size_t objects = World::Current().ObjectCount();

    for (int chapter = 3; chapter <= 5; ++chapter) Tap("btn_next");
    EXPECT_TRUE(Shows("5.Ember Forge"));
    EXPECT_TRUE(Shows("Not unlocked"));
    EXPECT_TRUE(IsShown("chapterSelect/go_lock"));
    // Chapter 5 is the last, so there is nowhere further to go.
    EXPECT_FALSE(IsShown("chapterSelect/btn_next"));
    // Three closed chapters were looked at, and the level to start stayed where it was.
    EXPECT_EQ(AppData::Instance().enemyLevel, secondChapterStart);

    for (int chapter = 4; chapter >= 1; --chapter) Tap("btn_last");
    EXPECT_TRUE(Shows("1.Mossy Hollow"));
    EXPECT_FALSE(IsShown("chapterSelect/go_lock"));
    EXPECT_FALSE(IsShown("chapterSelect/btn_last"));
    // Chapter 1 has 8 levels and ids run on between chapters: chapter 2 starts at 12, so chapter 1
    // starts at 12 - 8 = 4.
    EXPECT_EQ(AppData::Instance().enemyLevel, secondChapterStart - 8);
    EXPECT_EQ(World::Current().FindObject("chapterSelect/trs_propList")->Children().size(),
              GlobalProparty::chapterUnlockConfigInfoCur.list_propsShow.size());
    // Seven chapters have been shown since the count was taken. Icons made anew for each of them
    // would pile up beyond the 20 allowed here.
    EXPECT_LT(World::Current().ObjectCount(), objects + 20) << "reward icons go back to their pool";
}

TEST_F(MenuTest, TabsOpenWithTheirChapterAndShowOnePageAtATime) {
    LaunchAtChapter(1);
    // Brings the tabs to the state they have with chapter 1, so that opening chapter 2 has
    // something new to unlock and the older ones are not reported.
    for (MainLayerToggleModuleData& module : AppData::Instance().mainLayerModules.list_info) {
        module.isUnlock = module.unlockChapter <= 1;
    }
    ServiceCalls calls;
    OpenChaptersUpTo(2);
    // Done twice on purpose: a tab already unlocked must not be reported again.
    OpenChaptersUpTo(2);
    EXPECT_THAT(calls.Args("kx_unlock_system"), ElementsAre(HasSubstr("Store"), HasSubstr("Talents")));

    Tap("Toggle_Train");
    EXPECT_FALSE(IsShown("TrainPanel"));
    // Chapter 2 is open but not passed. Opening chapter 3 further down stands for having passed
    // it.
    ExpectToast("Pass2Chapter Deblocking");
    Tap("btn_rank");
    ExpectToast("Stay tuned");

    OpenChaptersUpTo(3);
    const std::pair<const char*, const char*> tabs[] = {{"Toggle_Store", "StorePanel"},
                                                        {"Toggle_Weapon", "WeaponPanel"},
                                                        {"Toggle_Talent", "PlayerPanel"},
                                                        {"Toggle_Train", "TrainPanel"},
                                                        {"Toggle_Fight", "RiskPanel"}};
    // Looks at all five pages after each tap, so a page left open under the new one is noticed.
    for (const auto& [tapped, expectedPage] : tabs) {
        Tap(tapped);
        for (const auto& [tab, page] : tabs)
            EXPECT_EQ(IsShown(page), page == expectedPage) << page << " after " << tapped;
    }
}

TEST_F(MenuTest, EachCounterOpensItsOwnTopUp) {
    LaunchAtChapter(1);
    const std::pair<std::string, std::string> counters[] = {
        {"EnergyCounter", "AdGetEnegyPanel"}, {"GoldCounter", "AdGetGoldPanel"}, {"DiamondCounter", "AdGetDiaPanel"}};
    for (const auto& [counter, panel] : counters) {
        // The button has the same name in each counter, so the path picks the right one.
        Tap(counter + "/OnAdGetBtnClick");
        EXPECT_TRUE(IsShown(panel)) << panel;
        // Closed before the next round, so that the dialog does not cover the next counter.
        Tap("AdGetPropDlg/OnHideBtnClick");
    }
}

TEST_F(MenuTest, EnergyComesBackOneAMinuteUpToItsLimit) {
    // Four minutes are to pass, and fewer frames a second make that cheaper. It has to be set
    // before the launch.
    options.framesPerSecond = 10;
    LaunchAtChapter(1);
    SetEnergy(28);
    // 55 seconds are too short for the first point, 65 bring it to 29. After 245 seconds four
    // points would make 32, but the count stops at 30.
    Wait(55);
    EXPECT_EQ(Energy(), 28);
    Wait(10);
    EXPECT_TRUE(Shows("29/30"));
    Wait(180);
    EXPECT_TRUE(Shows("30/30"));
}

TEST_F(MenuTest, TheSoundSwitchesAreKeptAcrossALaunch) {
    LaunchProcess();
    TapWhenReady("btn_playerIcon_InSetting");
    Tap("SettingToggle_Music");
    Tap("OnSettingDlgHideBtnClick");
    EXPECT_FALSE(HasDialog("SettingDlg"));

    // The second launch has to take the switches from what the first one saved.
    Launch();
    TapWhenReady("OnShowSettingDlg");
    Wait(0.3);
    // The knob's place shows the switch: left of the middle, below 0, is off and right of it is
    // on.
    const auto knobOf = [](const std::string& name) {
        return World::Current().FindObject(name)->Require<SettingToggle>().rec_icon->AnchoredPosition().x;
    };
    EXPECT_FALSE(AppData::Instance().isMusicOn);
    EXPECT_LT(knobOf("SettingToggle_Music"), 0);
    EXPECT_GT(knobOf("SettingToggle_SoundEffect"), 0);

    Tap("SettingToggle_SoundEffect");
    // The knob takes a moment to slide over.
    Wait(0.3);
    EXPECT_FALSE(AppData::Instance().isEffectSoundOn);
    EXPECT_LT(knobOf("SettingToggle_SoundEffect"), 0);
}

TEST_F(MenuTest, TheExitDialogPutsItsPictureAwayWhenItCloses) {
    LaunchAtChapter(1);
    UIManager::Instance().ShowDlg<ExitDlg>();
    UIManager::GetDlg<ExitDlg>()->ShowImg();
    EXPECT_TRUE(IsShown("ExitDlg/img"));
    TapWhenReady("ExitDlg/btn_close");
    EXPECT_FALSE(HasDialog("ExitDlg"));
    // The same dialog is shown again, so a picture not put away on closing would still be there.
    UIManager::Instance().ShowDlg<ExitDlg>();
    EXPECT_FALSE(IsShown("ExitDlg/img"));
}

TEST_F(MenuTest, ThePrivacyPageOpensFivePagesAndTheAppDetails) {
    LaunchAtChapter(1);
    ServiceCalls calls;
    Tap("OnShowSettingDlg");
    GlobalProparty::Did = "device 7";
    // The device id is kept from casual view: four taps show nothing, the fifth brings it up and
    // the sixth leaves it there.
    for (int tap = 1; tap <= 6; ++tap) {
        Tap("OnShowDidBtnClick");
        EXPECT_EQ(Shows("device 7"), tap >= 5);
    }

    Tap("OnShowSecrectSettingBtnClick");
    // The second part is a string and not a plain literal because it is joined to the path below.
    const std::pair<const char*, std::string> pages[] = {
        {"OnSecretPolicyBtnClick", "privacy_policy"},
        {"OnUserAgreementBtnClick", "user_agreement"},
        {"OnShowSdkListBtnClick", "services"},
        {"OnSystemPrivilegeBtnClick", "permissions"},
        {"OnPersonalInfomationListShowBtnClick", "personal_information"}};
    for (const auto& [button, page] : pages) {
        // Cleared for each button, so that the list must hold exactly one opened page, the
        // button's own.
        calls.all.clear();
        Tap(button);
        EXPECT_THAT(calls.Args("OpenPage"), ElementsAre(EndsWith("/pages/" + page + ".html\"}")));
    }
    Tap("tog_characterAdOpen");
    EXPECT_TRUE(AppData::Instance().isCharactorAdOpen);

    Tap("OnQueryPersonalBtnClick");
    EXPECT_TRUE(Shows(ProductVersion()));
    // Goes back one level at a time, since the inner panels lie over the button that closes the
    // dialog.
    Tap("OnHideChildPanel");
    Tap("OnHideChild");
    Tap("OnSettingDlgHideBtnClick");
    EXPECT_FALSE(HasDialog("SettingDlg"));
}

}  // namespace
}  // namespace Quorvan
