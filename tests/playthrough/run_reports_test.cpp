#include <gmock/gmock.h>

#include "support/game_test.h"
#include "support/service_calls.h"

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::EndsWith;
using testing::HasSubstr;

using RunReportsTest = GameTest;

TEST_F(RunReportsTest, ARunCallsTheOutsideServicesInOrder) {
    Launch();
    Wait(1);
    ServiceCalls calls;

    Tap("btn_StartGame");
    Wait(2);
    Do("play 120");
    TapWhenReady("btn_closeAdvert");
    TapWhenReady("TCO_SkillItem");
    WaitUntil([&] { return State().At("gameState").text == "Fight"; });
    TapWhenReady("OnPauseBtnClick");
    TapWhenReady("btn_Back2Main");
    TapWhenReady("btn_adGet");
    TapWhenReady("btn_closeAdvert");
    WaitUntil([&] { return Shows("START"); });

    // Gold and first-time moments are reported whenever they happen to come.
    std::vector<std::string> names;
    for (const engine::ServiceCall& call : calls.all) {
        if (call.name != "kx_get_coins" && call.name != "kx_guide") names.push_back(call.name);
    }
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
    EXPECT_THAT(calls.Args("kx_start_play"), ElementsAre(EndsWith(R"("chapter":"0000001"})")));
    EXPECT_THAT(calls.Args("kx_end_play"), ElementsAre(AllOf(HasSubstr(R"("result":"未完成")"),
                                                             EndsWith(R"("revive_times":0,"chapter":"0000002"})"))));
}

}  // namespace
