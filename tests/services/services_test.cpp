/*
 * Runs the advert, payment, statistics and attribution code on the engine, and checks both the
 * calls that go out and the answers that come back. A test that needs its own settings restarts
 * the engine with them before it makes any service objects. ServiceCalls collects from the moment
 * it is made, so its place in a test decides which calls are compared. Most waits are simulated
 * frames, but the HTTP tests exchange real requests with a loopback server and so also let real
 * time pass.
 */
#include <gmock/gmock.h>

#include <map>

#include "data/app_data.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "services/adverts/ad_service.h"
#include "services/adverts/ad_unit_manager.h"
#include "services/adverts/adverts.h"
#include "services/adverts/house_adverts.h"
#include "services/adverts/insterstitial_ads.h"
#include "services/adverts/local_ad_service.h"
#include "services/sdk_control.h"
#include "services/settings.h"
#include "services/statistics/http.h"
#include "support/engine_test.h"
#include "support/eventually.h"
#include "support/game_test.h"
#include "support/loopback_server.h"
#include "support/service_calls.h"

namespace Quorvan {
namespace {

using namespace testing;

class ServicesTest : public EngineTest {
protected:
    // Replaces the whole engine, so call it before making objects: those made earlier go with the
    // old engine.
    void UseSettings(const std::string& yaml) {
        EngineOptions options = DefaultOptions();
        options.settingsFile = WriteFile("settings.yaml", yaml);
        Restart(options);
    }

    SceneObject& StartServices() { return Make("template: templates/services/platform"); }

    static AdvertCard* Card() {
        // Cards live in the overlay world, not in TheWorld(), so they can go on running while the
        // game stands still. Null means that no card is up.
        const World* overlay = Engine::Get().Overlay();
        return overlay ? overlay->Find<AdvertCard>() : nullptr;
    }

    /// Runs frames while a transfer takes its real time.
    void StepUntil(const std::function<bool()>& condition) {
        // Each check first runs a frame, and Eventually sleeps briefly between checks, which gives
        // the transfer real time to move on.
        ASSERT_TRUE(Eventually([&] {
            Step();
            return condition();
        }));
    }
};

TEST_F(ServicesTest, ARecordReachesTheBridgeAsCompactJsonInFieldOrder) {
    ServiceCalls calls;
    Evt_kx_start_play start;
    start.play_lev = 1;
    start.play_type = "Adventure levels";
    start.play_difficulty = "简单";
    start.role_id = "Tumbo";
    start.chapter = "0000001";
    // Fields that were never set are written too, with their zero or empty defaults, and the
    // Chinese text goes out unescaped.
    const std::string expected =
        R"({"lev":0,"max_lev":0,"play_id":0,"play_lev":1,"max_play_id":0,"max_play_lev":0,"play_type":"Adventure levels",)"
        R"("play_difficulty":"简单","is_continue":0,"role_id":"Tumbo","weapon_id":0,"weapon_name":"","weapon_level":0,)"
        R"("weapon_advancedlvl":0,"gun_id":0,"gun_name":"","gun_level":0,"gun_advancedlvl":0,"chapter":"0000001"})";
    EXPECT_EQ(start.Json(), expected);
    SDKControl::Instance().DoStatistics("kx_start_play", start);
    EXPECT_THAT(calls.Args("kx_start_play"), ElementsAre(expected));

    // Counting in an override shows that DoStatistics itself calls Dispose, once for the record,
    // so the caller does not have to.
    struct Disposable : Evt_kx_get_coins {
        int disposals = 0;
        void Dispose() override { ++disposals; }
    } coins;
    coins.method = "a \"quoted\" reason";
    coins.coin_num = "5";
    SDKControl::Instance().DoStatistics("kx_get_coins", coins);
    EXPECT_THAT(calls.Args("kx_get_coins"),
                ElementsAre(EndsWith(R"("method":"a \"quoted\" reason","coin_num":"5","coin_left":""})")));
    EXPECT_EQ(coins.disposals, 1);
    EXPECT_EQ(TheWorld().ObjectCount(), 1u);
}

TEST_F(ServicesTest, AHostsAnswerSettlesTheLatestRequestOnce) {
    SDKControl& facade = SDKControl::Instance();
    std::vector<bool> answers;
    const auto note = [&](bool success) { answers.push_back(success); };

    // A new request takes the place of the one still waiting, whose callback must then never run.
    facade.ShowAd("", [](bool) { ADD_FAILURE() << "this request was replaced"; });
    facade.ShowAd("", note);
    // Letter case does not matter in the answer. The second answer finds no request waiting, so
    // `answers` still holds a single true.
    facade.OnAdCallBack("tRuE");
    facade.OnAdCallBack("true");
    // The amount is not a whole number, so DoPay throws, but it has already kept the callback: the
    // pay answer that follows still reaches it. Anything like "yes" that is not "true" counts as a
    // refusal, which gives the false in second place.
    EXPECT_THROW(facade.DoPay("12x", note), std::invalid_argument);
    facade.OnPayCallBack("yes");
    EXPECT_THAT(answers, ElementsAre(true, false));

    // With no host to ask, both requests are answered with false without any callback from
    // outside, which adds the last two entries.
    facade.baseSDK = nullptr;
    facade.ShowAd("", note);
    facade.DoPay("1", note);
    EXPECT_THAT(answers, ElementsAre(true, false, false, false));
}

TEST_F(ServicesTest, ABoundHostIsCalledByMethodName) {
    struct Host : SDKs::HostClass {
        std::vector<std::pair<std::string, std::vector<Argument>>> calls;
        void CallStatic(const std::string& method, const std::vector<Argument>& arguments) override {
            calls.emplace_back(method, arguments);
        }
    };
    const auto control = std::make_shared<Host>();
    const auto device = std::make_shared<Host>();
    SDKControl& facade = SDKControl::Instance();
    // The first host class receives adverts, sharing and payment, the second only the vibration.
    facade.baseSDK = std::make_unique<SDKs::AndroidSDK>(control, device);

    Evt_kx_guide record;
    facade.DoStatistics("kx_guide", record);
    facade.ShowAd("", {});
    facade.HideAd(SDKs::AdType::BANNER);
    facade.DoShare("hello");
    facade.DoPay("42", {});
    facade.DoVibration(30);

    // The statistics record leaves no entry here, as it is not passed on to either host class. The
    // payment code "42" arrives as the number 42, and the interstitial type travels with the
    // rewarded unit's id.
    const decltype(Host::calls) expected{{"showAd", {"INTERSTITIAL", Settings::Get().adverts.rewardedUnitId}},
                                         {"hideAd", {"BANNER"}},
                                         {"doShare", {"hello"}},
                                         {"doPay", {42}}};
    EXPECT_EQ(control->calls, expected);
    EXPECT_EQ(device->calls, (decltype(Host::calls){{"getVibrations", {30, true}}}));
}

TEST_F(ServicesTest, StartUpMakesItsCallsInOrderAndKeepsTheKeysSecret) {
    UseSettings("{adverts: {sdkKey: SECRET1}, attribution: {apiKey: SECRET2}}");
    ServiceCalls calls;
    StartServices();
    // StartServices has already brought an AdUnitManager, so this is a second one. The lists below
    // show that it repeats none of the start-up calls; the two interstitial loads come from two
    // different components.
    Make("AdUnitManager: {}");
    Wait(1);

    EXPECT_THAT(calls.Names("adverts"),
                ElementsAre("SetSdkKey", "SetUserId", "InitializeSdk", "CreateBanner", "SetBannerExtraParameter",
                            "SetBannerBackgroundColor", "LoadRewardedAd", "LoadInterstitial", "LoadInterstitial"));
    EXPECT_THAT(calls.Names("attribution"), ElementsAre("SetStoreType", "Connect", "OnAdGetBtnClick", "OnAdGetBtnClick",
                                                        "OnBtnGet_AD", "OnReliveAdBtnClick", "OnDoubleGetBtnClick"));
    // SetSdkKey is in the list above, yet its recorded arguments must not show the key, and
    // neither may the log. Both keys contain the same word, so one search finds either.
    for (const ServiceCall& call : calls.all) EXPECT_THAT(WriteJson(call.args), Not(HasSubstr("SECRET")));
    EXPECT_EQ(CountLogged("SECRET"), 0);
}

TEST_F(ServicesTest, FailedLoadsAreRetriedEverMoreSlowlyInScaledTime) {
    UseSettings("adverts: {fill: false}");
    // By kind: the seconds from each failure to the loads it led to.
    struct Retries {
        // Negative until the first failure, so that the very first load, which follows no failure,
        // is not counted as a retry.
        float failedAt = -1;
        std::vector<float> waits;
    };
    std::map<std::string, Retries> retries;
    // The listeners are added before the services start, so that the first failure is not missed.
    AdService::Get().rewarded.loadFailed.Add(
        [&](const std::string&, const AdInfo&) { retries["LoadRewardedAd"].failedAt = Time::Now(); });
    AdService::Get().interstitial.loadFailed.Add(
        [&](const std::string&, const AdInfo&) { retries["LoadInterstitial"].failedAt = Time::Now(); });
    // This hears every service call, but names that have no failure listener keep a negative
    // failedAt and never gather waits.
    ServiceLog::Get().onCall.Add([&](const ServiceCall& call) {
        Retries& kind = retries[call.name];
        if (kind.failedAt >= 0) kind.waits.push_back(Time::Now() - kind.failedAt);
    });
    ServiceCalls calls;
    SceneObject& services = StartServices();
    Wait(1);
    // Wait counts unscaled seconds, so ten of them pass here while scaled time stands still. A
    // retry timed in real seconds would run out during them, and a clock that kept going would
    // show a wait of more than 2.
    Time::SetScale(0);
    Wait(10);
    Time::SetScale(1);
    Wait(195);

    // The wait doubles with each failure and stops growing at 64. The seven waits add up to 190
    // seconds, which leaves 6 of the 196 scaled seconds for the loads themselves.
    EXPECT_THAT(retries["LoadRewardedAd"].waits, Pointwise(FloatNear(0.05f), {2.f, 4.f, 8.f, 16.f, 32.f, 64.f, 64.f}));
    // Both components retry the interstitial, each on its own count, and only one of each pair loads.
    EXPECT_THAT(
        retries["LoadInterstitial"].waits,
        Pointwise(FloatNear(0.05f), {2.f, 2.f, 4.f, 4.f, 8.f, 8.f, 16.f, 16.f, 32.f, 32.f, 64.f, 64.f, 64.f, 64.f}));
    // Seven failures led to the seven waits above; the eighth has happened, but its retry is still
    // to come.
    EXPECT_EQ(services.Require<InsterstitialAds>().retryAttempt, 8);
    EXPECT_FALSE(Adverts::TryShowRewarded());

    // A rewarded advert that loads clears only its own count. The manager's other count,
    // retryAttempts, keeps its eight failures.
    AdService::Get().rewarded.loaded("", {});
    EXPECT_EQ(AdUnitManager::instance->retryAttempt, 0);
    EXPECT_EQ(AdUnitManager::instance->retryAttempts, 8);
}

TEST_F(ServicesTest, ACardPausesTheGameUntilItIsClosedAndIsThenReloaded) {
    StartServices();
    const struct {
        std::string kind;
        void (*show)();
        // Seconds from showing the card until its close button appears.
        float closableAfter;
        std::string load;
        // Loads that closing the card leads to. It is 2 for the interstitial because two
        // components each load a new one.
        std::size_t reloads;
    } cases[] = {{"rewarded", Adverts::ShowRewarded, 2, "LoadRewardedAd", 1},
                 {"interstitial", Adverts::TryShowInterstitial, 1, "LoadInterstitial", 2}};
    for (const auto& advert : cases) {
        SCOPED_TRACE(advert.kind);
        // Repeated in each round, on top of the start-up loads, yet closing a rewarded card must
        // still lead to one reload, not one for each call.
        AdUnitManager::instance->InitializeRewardedAds();
        Wait(1);
        ServiceCalls calls;
        advert.show();
        // Even the world's unscaled clock must stand still while a card is up, so it is compared
        // again once the button has appeared.
        const double shownAt = TheWorld().clock.realNow;

        // For the rewarded card this is 1.9 seconds, or 114 frames, with the button still hidden.
        // The 6 frames that follow make up the full 2 seconds, and the button must be there.
        Wait(advert.closableAfter - 0.1f);
        ASSERT_TRUE(Card());
        EXPECT_EQ(Card()->Kind(), advert.kind);
        EXPECT_FALSE(Card()->btn_closeAdvert->Object().IsActive());
        Wait(0.1f);
        ASSERT_TRUE(Card()->btn_closeAdvert->Object().IsActive());
        EXPECT_EQ(TheWorld().clock.realNow, shownAt);

        Card()->btn_closeAdvert->Click();
        Step(3);
        EXPECT_FALSE(Card());
        EXPECT_EQ(calls.Args(advert.load).size(), advert.reloads);
        EXPECT_THAT(calls.Names("attribution"), ElementsAre("SetStoreType", "Connect"));
    }
}

using AdvertCardTest = GameTest;

// On a phone the advert is another screen, but the game keeps the focus: a save now would settle the tutorial's step
// and the rewards in flight early.
TEST_F(AdvertCardTest, IsNoLossOfFocusSoNothingIsSaved) {
    Launch();
    Wait(1);
    int saves = 0;
    AppData::Instance().SaveGameDataHandler.Add([&] { ++saves; });
    ASSERT_TRUE(Adverts::TryShowRewarded());
    // Longer than the 2 seconds that a rewarded card keeps its close button hidden, so the tap
    // below can work.
    Wait(3);
    EXPECT_EQ(State().At("advert").AsText(), "rewarded");
    Tap("btn_closeAdvert");
    Step(3);
    EXPECT_TRUE(State().At("advert").IsNull());
    EXPECT_EQ(saves, 0);
    // A real loss of focus does save, which proves that the counter would have noticed one during
    // the advert.
    Do("focus lost");
    Step();
    EXPECT_EQ(saves, 1);
    Quit();  // while `saves` is still there for the last save to count
    EXPECT_EQ(saves, 2);
}

TEST_F(ServicesTest, ShowingAnAdvertThatIsNotReadyOnlyLoadsAgain) {
    StartServices();
    Step();
    ServiceCalls calls;
    // After a single frame no advert has loaded yet. This call asks whether one is ready and stops
    // there, while ShowRewarded goes ahead, and its failed show leads to a new load.
    Adverts::TryShowInterstitial();
    Adverts::ShowRewarded();
    Step(2);
    EXPECT_FALSE(Card());
    EXPECT_THAT(calls.Names("adverts"), ElementsAre("IsInterstitialReady", "ShowRewardedAd", "LoadRewardedAd"));
}

TEST_F(ServicesTest, TheBannerShowsOnceLoadedAndUntilHidden) {
    StartServices();
    Step();
    // The wish to show is remembered: nothing appears yet, and the banner comes up by itself when
    // its load is done.
    Adverts::ShowBanner();
    EXPECT_FALSE(TheWorld().Find<AdvertBanner>());
    Wait(LocalAdService::kLoadSeconds + 0.1f);
    EXPECT_TRUE(TheWorld().Find<AdvertBanner>());
    Adverts::HideBanner();
    // Long enough to show that nothing brings a hidden banner back.
    Wait(20);
    EXPECT_FALSE(TheWorld().Find<AdvertBanner>());
}

TEST_F(ServicesTest, AMistakeInTheSettingsIsReportedWithItsLine) {
    UseSettings("adverts:\n  fil: false");
    // The error comes from Settings::Get, not from the restart. The unknown key is on the second
    // line of the text, hence the 2.
    EXPECT_THAT(Settings::Get, ThrowsMessage<ContentError>(HasSubstr("settings.yaml:2")));
}

TEST_F(ServicesTest, TheStatisticsServerGetsOneRequestWhateverItAnswers) {
    // In this POSIX form the sign is reversed: EAST-8 is eight hours ahead of UTC. The clock's
    // 08:00 is therefore midnight UTC, 1893456000 seconds after the epoch, and the 017 at the end
    // of the expected timeStamp is one frame of 1/60 second in milliseconds.
    setenv("TZ", "EAST-8", 1);
    tzset();
    const std::pair<int, std::string> answers[] = {
        {200, R"({"msgs":{}})"}, {500, "sorry"}, {200, "garbage"}, {LoopbackServer::kNeverAnswer, ""}};
    for (const auto& [status, reply] : answers) {
        SCOPED_TRACE(reply);
        LoopbackServer server(status, reply);
        EngineOptions options = DefaultOptions();
        options.settingsFile =
            WriteFile("settings.yaml", "statistics: {url: " + server.Url("/api/Statical/index") + "}");
        options.virtualClock = DateTime::Parse("2030-01-01 08:00:00");
        Restart(options);
        Make("HTTP: {timeOut: 0}");
        // A reply with status 200 is logged even if it is garbage, so wait for that line too. For
        // the other answers it is enough that the request has arrived.
        StepUntil([&] { return !server.Requests().empty() && (status != 200 || CountLogged("接收..." + reply) == 1); });
        // Of the four answers, only the one that cannot be parsed is expected to log an error.
        if (reply == "garbage") ExpectError("the statistics reply");
        // Two minutes of game time in which a second request, if there were one, would be sent and
        // then counted below.
        Wait(120);
        // With no time-out and the server still holding on, a quit that waited would never end.
        Restart(DefaultOptions());

        const auto requests = server.Requests();
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].path, "/api/Statical/index");
        EXPECT_EQ(requests[0].get_header_value("Content-Type"), "application/json");
        EXPECT_EQ(requests[0].body,
                  R"({"rpc":1001,"msgs":{"gameId":10015,"deviceType":"android","deviceId":"EQMXLP187ODVA97",)"
                  R"("startLevel":"1","finishLevel":"-1","failLevel":"-1","timeStamp":"1893456000017"}})");
    }
}

TEST_F(ServicesTest, AReplyOrAFailureReachesTheCallback) {
    Net::HTTP& client = Make("HTTP: {}").Require<Net::HTTP>();
    Step();
    std::vector<Net::RankResponse> responses;
    const auto ask = [&](LoopbackServer& server) {
        client.url = server.Url();
        client.Send<Net::RankResponse>(Net::RPC::RPCRanking, Net::RankRequest{.id = "me"},
                                       [&](const Net::RankResponse& response) { responses.push_back(response); });
    };

    // A reply without "msgs" is logged, but the callback is not called.
    LoopbackServer silent(200, R"({"other":1})");
    ask(silent);
    StepUntil([&] { return CountLogged("接收...") == 1; });
    EXPECT_THAT(responses, IsEmpty());

    // Unknown fields such as "extra" are ignored.
    LoopbackServer good(200, R"({"msgs":{"selfRankIndex":7,"extra":0}})");
    ask(good);
    StepUntil([&] { return responses.size() == 1; });
    EXPECT_EQ(good.Requests().at(0).body, R"({"rpc":1004,"msgs":{"id":"me"}})");
    EXPECT_EQ(responses.at(0).selfRankIndex, 7);
    EXPECT_EQ(responses.at(0).error, "");

    // With an error status the body is not used: the index stays 0 although the reply says 7, and
    // the callback learns the status from `error`.
    LoopbackServer broken(500, R"({"msgs":{"selfRankIndex":7}})");
    ask(broken);
    StepUntil([&] { return responses.size() == 2; });
    EXPECT_EQ(responses.at(1).selfRankIndex, 0);
    EXPECT_THAT(responses.at(1).error, HasSubstr("500"));
}

}  // namespace
}  // namespace Quorvan
