/*
 * Checks the wallet from single changes up to the dialogs that top it up. Amounts are passed as
 * text, and a change either goes through, reaching the save, the counter on screen and analytics,
 * or is refused and leaves the save as it was. A shortage opens the top-up page of that currency.
 * Rewards bought there arrive with a delay, so those tests wait before they count.
 */
#include <limits>

#include "engine/ui/text.h"
#include "screens/progression/prop_data_item.h"
#include "services/sdk_control.h"
#include "support/progression_test.h"

namespace Quorvan {
namespace {

using testing::ElementsAre;

// A prop that a fresh save has no entry for, so spending it fails as not found, not as too few.
constexpr int kSparkPowder = 10401;

class Wallet : public ProgressionTest {
protected:
    // The third argument tells spending from adding; the amount itself has no sign.
    static bool Add(int propId, const char* amount) {
        return PropDataMgr::Instance().ChangePropNum(propId, amount, false, "Test");
    }
    static bool Spend(int propId, const char* amount) {
        return PropDataMgr::Instance().ChangePropNum(propId, amount, true, "Test");
    }
};

TEST_F(Wallet, AChangeReachesTheSaveTheCounterAndAnalytics) {
    LaunchWith(R"("list_propDataNum": [{"id": 10001, "num": 234}])");
    // 1k is 1000, so 234 becomes 1234. The report keeps the amount as it was written but gives the
    // remainder in digits.
    EXPECT_TRUE(Add(kGoldPropId, "1k"));
    EXPECT_THAT(Texts("GoldCounter/Label"), ElementsAre("1234"));
    ExpectReported("kx_get_coins", R"("coin_type":"Gold","method":"Test","coin_num":"1k","coin_left":"1234")");

    // One more than is held is refused as a whole and not reported, while the exact amount may be
    // spent down to 0.
    EXPECT_FALSE(Spend(kGoldPropId, "1235"));
    EXPECT_TRUE(services->Args("kx_cost_coins").empty());
    EXPECT_TRUE(Spend(kGoldPropId, "1234"));
    EXPECT_EQ(Count(kGoldPropId), 0);
    ExpectReported("kx_cost_coins", R"("coin_num":"1234","coin_left":"0")");
}

TEST_F(Wallet, ACountStopsAtItsLimitAndNonsenseIsRefused) {
    LaunchWith();
    // The first amount already overflows together with the starting gold. Each sum stops at the
    // largest int instead of wrapping round, also for text too large for an int.
    for (const char* amount : {"2147483647", "1", "99999999999", "5Z"}) {
        EXPECT_TRUE(Add(kGoldPropId, amount));
        EXPECT_EQ(Count(kGoldPropId), std::numeric_limits<int>::max()) << amount;
    }

    const std::string before = Progress().Json();
    // One more than the largest int. If the amount were cut to the limit as additions are, it
    // would equal the gold held and the purchase would go through.
    EXPECT_FALSE(Spend(kGoldPropId, "2147483648"));
    // These are not valid amounts at all, so besides the refusal an error is logged.
    for (const char* amount : {"-5", "", "1.5"}) {
        EXPECT_FALSE(Spend(kGoldPropId, amount));
        ExpectError("is not an amount of prop 10001");
    }
    EXPECT_FALSE(Add(19999, "1"));
    ExpectError("NotFindKey:19999");
    EXPECT_FALSE(Spend(kSparkPowder, "1000"));
    ExpectError("NotFindKey:10401");
    // One comparison covers all the refusals above.
    EXPECT_EQ(Progress().Json(), before);
}

TEST_F(Wallet, RunningShortOfACurrencyOpensItsTopUpAlone) {
    LaunchWith();
    const std::pair<int, const char*> pages[] = {{kGoldPropId, "AdGetGoldPanel/Advert/OnAdGetBtnClick"},
                                                 {kDiamondPropId, "AdGetDiaPanel/OnAdGetBtnClick"},
                                                 {kEnergyPropId, "OnAdGetEnegyBtnClick"},
                                                 {kTicketPropId, "OnAdGetTrainPropBtnClick"}};
    for (const auto& page : pages) {
        // The amount is beyond what a fresh save holds of each of the four.
        EXPECT_FALSE(Spend(page.first, "1A"));
        Step();
        // All four pages are looked at after each shortage, so a page left over from the round
        // before would be noticed.
        for (const auto& [currency, button] : pages)
            EXPECT_EQ(Texts(button).size(), currency == page.first ? 1u : 0u) << button;
    }
}

TEST_F(Wallet, CellsShowPricesAndRewardsAndOpenTheDetails) {
    LaunchWith(R"("list_propDataNum": [{"id": 10001, "num": 999}])");
    std::vector cells{PropDataMgr::GetLiftPropItem(kGoldPropId, 1500, nullptr),
                      PropDataMgr::GetLiftPropItem(kGoldPropId, 999, nullptr),
                      PropDataMgr::GetGetPropItem(kGoldPropId, 1500, nullptr)};
    // A price cell shows what is held against what is needed: 999 of 1500 is red, and exactly
    // enough is green. A reward cell shows only the amount, written out in full where the price
    // was shortened to 1.5k.
    EXPECT_EQ(cells[0]->text_Num->text, "<color=#FF0000>999</color>/1.5k");
    EXPECT_EQ(cells[1]->text_Num->text, "<color=#00FF00>999</color>/999");
    EXPECT_EQ(cells[2]->text_Num->text, "1500");
    PropDataMgr::ClearPropDataItems(cells);

    Press("trs_propList/PropDataItem");
    EXPECT_THAT(Texts("text_name"), ElementsAre("Gold"));
    EXPECT_THAT(Texts("text_num"), ElementsAre("999"));
    Press("PropDetailDlg/OnBackBtnClick");
    EXPECT_FALSE(HasDialog("PropDetailDlg"));
}

using TopUps = ProgressionTest;

TEST_F(TopUps, AnAdvertTopsUpEachCurrency) {
    // The gold on offer grows with the chapters reached: 3000 with this save, against 500 with the
    // save of the next test.
    LaunchWith(R"("list_chapterLevelInfo": [{"chapter": 3, "chapterState": 1}])");
    // The ticket counter is used from this tab.
    Press("Toggle_Train");
    const std::tuple<std::string, const char*, int, int> offers[] = {
        {"GoldCounter", "AdGetGoldPanel/OnAdGetBtnClick", kGoldPropId, 3000},
        {"DiamondCounter", "AdGetDiaPanel/OnAdGetBtnClick", kDiamondPropId, 20},
        {"EnergyCounter", "OnAdGetEnegyBtnClick", kEnergyPropId, 15},
        {"TicketCounter", "OnAdGetTrainPropBtnClick", kTicketPropId, 5}};
    for (const auto& [counter, button, currency, amount] : offers) {
        const int before = Count(currency);
        Press(counter + "/OnAdGetBtnClick");
        Press(button);
        CloseAdvert();
        EXPECT_FALSE(HasDialog("AdGetPropDlg"));
        // The dialog closes at once, but the reward is counted only after it has travelled to the
        // counter.
        Wait(3);
        EXPECT_EQ(Count(currency), before + amount) << counter;
        // Only the beginning is compared, because a counter may add its limit, as energy does with
        // /30.
        EXPECT_THAT(Texts(counter + "/Label"), ElementsAre(testing::StartsWith(std::to_string(before + amount))));
    }
    // The last report belongs to the last offer, the tickets.
    ExpectReported("kx_ad_button_show",
                   fmt::format(R"("ad_position":"内容_获取训练关入场券","ad_position_type":"内容","rit_id":"{}")",
                               SDKControl::GetAdPositionRit_id()));
}

TEST_F(TopUps, DiamondsBuyGoldUntilTheyRunOut) {
    LaunchWith(R"("list_propDataNum": [{"id": 10001, "num": 0}, {"id": 10002, "num": 39}])");
    Press("GoldCounter/OnAdGetBtnClick");
    EXPECT_THAT(Texts("text_adGetItemNum"), ElementsAre("x500"));
    Press("OnDiaGetBtnClick");
    // 39 - 20 = 19: the diamonds go at once, and the gold is still on its way.
    EXPECT_EQ(std::pair(Count(kDiamondPropId), Count(kGoldPropId)), std::pair(19, 0));
    Wait(3);
    EXPECT_EQ(Count(kGoldPropId), 250);

    Press("GoldCounter/OnAdGetBtnClick");
    // 19 diamonds are one short of the price, so the dialog turns to the diamond page.
    ExpectRefusal("OnDiaGetBtnClick", "Not enough diamonds");
    EXPECT_TRUE(CanTap("AdGetDiaPanel/OnAdGetBtnClick"));
    Press("OnHideBtnClick");
    EXPECT_FALSE(HasDialog("AdGetPropDlg"));
}

TEST_F(TopUps, WithoutAnAdvertOnlyTicketsAreGranted) {
    WithoutAdverts();
    LaunchWith();
    Press("Toggle_Train");
    const std::string before = Progress().Json();
    // The flag tells whether the button can still be tapped after the failed advert.
    const std::tuple<std::string, const char*, bool> offers[] = {
        {"GoldCounter", "AdGetGoldPanel/Advert/OnAdGetBtnClick", true},
        {"DiamondCounter", "AdGetDiaPanel/OnAdGetBtnClick", false},
        {"EnergyCounter", "OnAdGetEnegyBtnClick", true}};
    for (const auto& [counter, button, pageStays] : offers) {
        Press(counter + "/OnAdGetBtnClick");
        Press(button);
        Wait(3);
        EXPECT_EQ(CanTap(button), pageStays) << counter;
        Press("OnHideBtnClick");
    }
    // Taken before the tickets, which would change the save.
    EXPECT_EQ(Progress().Json(), before);

    Press("TicketCounter/OnAdGetBtnClick");
    Press("OnAdGetTrainPropBtnClick");
    Wait(3);
    // The 5 tickets are added to the 5 of a fresh save even though no advert was shown.
    EXPECT_EQ(Count(kTicketPropId), 10);
}

TEST_F(TopUps, EnergyComesBackWithTimePlayedAndNotWithTheClock) {
    LaunchWith(R"("list_propDataNum": [{"id": 10003, "num": 4}])");
    // A whole day on the clock and 50 seconds of play bring nothing. The point arrives once 60
    // seconds have been played.
    Do("clock 86400");
    Wait(50);
    EXPECT_EQ(Count(kEnergyPropId), 4);
    Wait(10);
    EXPECT_THAT(Texts("EnergyCounter/Label"), ElementsAre("5/30"));
}

}  // namespace
}  // namespace Quorvan
