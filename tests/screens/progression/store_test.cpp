/*
 * Claims store chests and checks that the wallet, the opening dialog and the refill countdown
 * agree. A claim pays out when its button is pressed, and the dialog reveals the counts later, so
 * the helper measures the wallet first and compares it with the texts afterwards.
 */
#include <numeric>

#include "data/config_manager.h"
#include "data/tables/store_box_config.h"
#include "support/progression_test.h"

namespace Quorvan {
namespace {

class Store : public ProgressionTest {
protected:
    // Adds up the counts of all props, so that a mixed reward can be compared with the dialog as
    // one number.
    static int Holdings() {
        const auto& wallet = Progress().list_propDataNum;
        return std::accumulate(wallet.begin(), wallet.end(), 0,
                               [](int sum, const auto& prop) { return sum + prop.num; });
    }

    void OpenTab() {
        Press("Toggle_Store");
        Wait(1.2);
    }

    /// Claims a chest with that button and opens it. The wallet gains what the dialog shows, before it is opened.
    void Claim(const std::string& button, int chestId, int diamondsPaid = 0) {
        SCOPED_TRACE(button);
        const int goldBefore = Count(kGoldPropId);
        // The price is taken off beforehand, so that the difference is the reward alone: with 1000
        // held and 60 paid, the count starts from 940.
        const int before = Holdings() - diamondsPaid;
        Press(button);
        if (button.ends_with("btn_adGet")) CloseAdvert();
        const int gained = Holdings() - before;
        const Vec2Int gold = ConfigManager::Instance().storeBoxConfig->GetInfo(chestId).propNum_gold;
        EXPECT_THAT(Count(kGoldPropId) - goldBefore, testing::AllOf(testing::Ge(gold.x), testing::Le(gold.y)));
        EXPECT_TRUE(Texts("text_Num").empty());

        Press("OnOpenBtnClick");
        // Opening takes about two seconds. The button is dead at 1.9 and live again at 2.1, when
        // the same button closes the dialog.
        Wait(1.9);
        EXPECT_FALSE(CanTap("OnOpenBtnClick"));
        Wait(0.2);
        int shown = 0;
        for (const std::string& count : Texts("text_Num")) shown += std::stoi(count);
        EXPECT_EQ(shown, gained);
        Press("OnOpenBtnClick");
        EXPECT_FALSE(HasDialog("OpenBoxDlg"));
    }
};

TEST_F(Store, EachChestOpensForFreeAndThenForDiamonds) {
    LaunchWith(R"("list_propDataNum": [{"id": 10002, "num": 1000}])");
    OpenTab();
    int id = 0;
    for (const std::string chest : {"WoodenChest", "SilverChest", "RoyalChest"}) {
        // The chests are listed in the order of their ids, 1 to 3.
        const StoreBoxConfigInfo row = ConfigManager::Instance().storeBoxConfig->GetInfo(++id);
        for (int claim = 0; claim < row.freeNum; ++claim) {
            EXPECT_FALSE(CanTap(chest + "/btn_diaGet"));
            Claim(chest + (row.isAdFree ? "/btn_adGet" : "/btn_freeGet"), id);
        }
        EXPECT_THAT(Texts(chest + "/btn_diaGet/Face/Label"), testing::ElementsAre(std::to_string(row.diaPayNum)));
        Claim(chest + "/btn_diaGet", id, row.diaPayNum);
    }

    SetCount(kDiamondPropId, 99);
    ExpectRefusal("RoyalChest/btn_diaGet", "Not enough diamonds");
    EXPECT_TRUE(CanTap("AdGetDiaPanel/OnAdGetBtnClick"));
}

TEST_F(Store, FreeClaimsComeBackWhenTheCountdownEnds) {
    LaunchWith(R"("storeData": {"storeBoxData": [{"id": 1, "freeGetNum": {"cur": 0}}]},
                  "dateTimeEvt": {"list_datas": [{"id": "RefreshStoreBox1", "targetTime": "2030-01-02 14:05:13"}]})");
    OpenTab();
    // Hours are not turned into days, and nothing is padded with zeros.
    EXPECT_EQ(Texts("text_timeCount").at(0), "26:5:9");
    // 93600 seconds are 26 hours, which leaves about five minutes to go.
    Do("clock 93600");
    Wait(1);
    EXPECT_FALSE(CanTap("btn_freeGet"));

    Press("Toggle_Fight");
    Do("clock 600");
    Wait(2);
    // The 600 seconds passed the target, but the refill waits until the tab is opened again.
    EXPECT_EQ(Progress().storeData.storeBoxData[0].freeGetNum.cur, 0);
    OpenTab();
    EXPECT_TRUE(CanTap("btn_freeGet"));
    // The new two hours run from the refill. Counted from the missed target, about 1:55 would be
    // left.
    EXPECT_THAT(Texts("text_timeCount").at(0), testing::StartsWith("1:59:5"));
}

TEST_F(Store, WithoutAnAdvertTheClaimIsKept) {
    WithoutAdverts();
    LaunchWith();
    OpenTab();
    // The whole save is compared, so neither the wallet nor the claims left may change.
    const std::string before = Progress().Json();
    Press("SilverChest/btn_adGet");
    EXPECT_FALSE(HasDialog("OpenBoxDlg"));
    EXPECT_EQ(Progress().Json(), before);
}

}  // namespace
}  // namespace Quorvan
