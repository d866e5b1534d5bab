/*
 * Checks how a talent roll picks its winner, first on the bare draw functions and then through the
 * talent tab. A roll is paid for at once, spins for over five seconds with input blocked, and only
 * then raises the talent on screen and in the stats. A save made in between must already hold the
 * new level.
 */
#include <set>

#include "engine/core/random.h"
#include "gameplay/weapons/player_weapon_mgr.h"
#include "screens/progression/talent_draw.h"
#include "support/progression_test.h"

namespace Quorvan {
namespace {

using testing::ElementsAre;

// Each talent has an equal weight and becomes overdue once its count of misses reaches 3.
std::vector<TalentDataInfo> SevenTalents() {
    return std::vector<TalentDataInfo>(7, {.weight = 1, .mustShowNum = GameIntData(3)});
}

// The fixed seed makes the draws repeatable, and 300 of them are enough for each of at most six
// equal candidates to turn up. The set sorts the indices, so the expectations list them in
// ascending order.
std::set<int> Winners(const std::vector<TalentDataInfo>& talents) {
    Random::Seed(1);
    std::set<int> winners;
    for (int draw = 0; draw < 300; ++draw) winners.insert(GetRandomTalentIndex(talents));
    return winners;
}

TEST(TalentDraw, OverdueTalentsGoFirstAndWeightlessOnesOnlyWhenAlone) {
    std::vector<TalentDataInfo> talents = SevenTalents();
    talents[6].weight = 0;
    EXPECT_THAT(Winners(talents), ElementsAre(0, 1, 2, 3, 4, 5));
    // A count equal to its limit of 3 makes a talent overdue, and the other talents then have no
    // chance.
    talents[1].mustShowNum.cur = talents[4].mustShowNum.cur = 3;
    EXPECT_THAT(Winners(talents), ElementsAre(1, 4));
    // Among the overdue, one with weight goes before one without.
    talents[1].weight = 0;
    EXPECT_THAT(Winners(talents), ElementsAre(4));
    // With no weight left among the overdue, they are drawn all the same, and the talents that
    // still have weight stay out.
    talents[4].weight = 0;
    EXPECT_THAT(Winners(talents), ElementsAre(1, 4));
}

TEST(TalentDraw, MissesAreCountedAndTheSeventhGainsWeightInstead) {
    std::vector<TalentDataInfo> talents = SevenTalents();
    for (const int drawn : {0, 0, 1, 6, 2}) GetRandomTalentIndexEnd(talents, drawn);
    std::vector<int> misses;
    for (const TalentDataInfo& talent : talents) misses.push_back(talent.mustShowNum.cur);
    // Talent 0 is drawn twice and then missed three times, talent 1 is missed twice after its
    // draw, and talent 2 is drawn last. Talents 3 to 5 are missed five times but stop at the limit
    // of 3. The seventh stays at 0 throughout.
    EXPECT_THAT(misses, ElementsAre(3, 2, 0, 3, 3, 3, 0));
    // The seventh was drawn fourth and missed once after that, which leaves a weight of 1.
    EXPECT_EQ(talents[6].weight, 1);
}

class Talents : public ProgressionTest {
protected:
    /// Opens the tab with the gun's damage overdue, so that the next roll gives it.
    void OpenTab(const std::string& moreFields = "") {
        LaunchWith(R"("talentData": {"list_talentDataInfos": [{"str_id": "gunAtkNum", "mustShowNum": {"cur": 8}}]})" +
                   moreFields);
        Press("Toggle_Talent");
    }

    static int GunDamageLevel() { return Progress().talentData.list_talentDataInfos[0].level; }
};

TEST_F(Talents, ARollBlocksInputWhileItRunsAndThenRaisesTheWinner) {
    OpenTab();
    const QVFloat& damage = *PlayerWeaponMgr::GetPlayerDdatas().gunAtkNum;
    const float damageBefore = damage.valueCur;
    // Selects another talent first, to show that the details move to the winner after the roll.
    Press("hp");
    EXPECT_THAT(Texts("text_talentName"), ElementsAre("HP + 1"));
    EXPECT_THAT(Texts("text_nextNum"), ElementsAre("1"));

    Press("OnLiftBtnClick");
    // The price of 100 is gone as soon as the button is pressed.
    EXPECT_EQ(Count(kGoldPropId), 400);
    Wait(5);
    EXPECT_FALSE(CanTap("Toggle_Fight"));
    EXPECT_EQ(GunDamageLevel(), 0);
    Wait(0.5);
    EXPECT_TRUE(CanTap("Toggle_Fight"));
    EXPECT_THAT(Texts("text_talentName"), ElementsAre("Range attack damage up"));
    EXPECT_THAT(Texts("Details/text_level"), ElementsAre("LV.1"));
    EXPECT_THAT(Texts("text_curNum"), ElementsAre("4%"));
    EXPECT_THAT(Texts("Price"), ElementsAre("150"));
    // The 4% of level 1 multiplies the damage by 1.04.
    EXPECT_FLOAT_EQ(damage.valueCur, damageBefore * 1.04f);
    ExpectReported("kx_telent_lvlup",
                   R"("telent_name":"Range attack damage","telent_aftlevel":1,"coin_type":"金币","coin_num":100)");
}

TEST_F(Talents, ASaveDuringTheRouletteHoldsTheLevelThatWasPaidFor) {
    OpenTab();
    Press("OnLiftBtnClick");
    // Saving twice shows that the pending level is not added once per save.
    for (int save = 0; save < 2; ++save) {
        Wait(1);
        Do("focus lost");
        Step();
        Do("focus gained");
        // The progress is stored as a string inside the JSON file, hence the escaped quotes.
        EXPECT_THAT(ReadFile(options.dataFolder / "preferences.json"),
                    testing::HasSubstr(R"(\"gunAtkNum\",\"id\":0,\"level\":1,)"));
    }
    Wait(4);
    // The end of the roulette must not raise the level or count the roll a second time.
    EXPECT_EQ(std::pair(GunDamageLevel(), Progress().talentTouchNum), std::pair(1, 1));
    EXPECT_EQ(services->Args("kx_telent_lvlup").size(), 1u);
    EXPECT_THAT(Texts("Details/text_level"), ElementsAre("LV.1"));
}

TEST_F(Talents, PastTheTableTheLastPriceHoldsAndARollThatCannotBePaidIsRefused) {
    OpenTab(R"(, "talentTouchNum": 5000)");
    EXPECT_THAT(Texts("Price"), ElementsAre("3.1k"));
    ExpectRefusal("OnLiftBtnClick", "Insufficient resources required for the upgrade！");
    EXPECT_TRUE(HasDialog("AdGetPropDlg"));
}

}  // namespace
}  // namespace Quorvan
