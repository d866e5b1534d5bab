/*
 * Plays the three daily trainings, each with its own grades, tries and reward, and checks what a
 * win, a loss and a new morning change. Starting one costs a try and a ticket, and its result
 * moves the grade. The tests start from a saved state, play or abandon the fight, collect the
 * result and read the progress back once the main screen responds again.
 */
#include "foundation/state/game_manager.h"
#include "foundation/state/global_proparty.h"
#include "support/progression_test.h"

#include "data/tables/chapter_unlock_config.h"

namespace Quorvan {
namespace {

using testing::ElementsAre;

// The place is the index of the training both in the saved list and among the texts on the tab.
// Grade 1 plays firstChapter and grade 2 the chapter after it.
struct TrainingCase {
    std::string card;
    int place;
    int firstChapter;
    int reward;
    std::string playType;
};

class Training : public ProgressionTest {
protected:
    /// A hero who wins every grade, on a day whose refill has been had.
    void OpenTab(const std::string& trainings) {
        LaunchWith(R"("trainData": {"list_DataInfo": [)" + trainings + R"(]}, "fightMode": 1,
            "dateTimeEvt": {"list_datas": [{"id": "RefreshTrainPanel", "targetTime": "2030-01-02 05:00:00"}]},
            "talentData": {"list_talentDataInfos": [{"str_id": "hp", "level": 20}]},
            "weaponDatas": {"list_weaponDatas_gun": [{"id": 101, "levelNum": 30, "starsNum": {"cur": 5}}],
                            "list_weaponDatas_sword": [{"id": 201, "levelNum": 30, "starsNum": {"cur": 5}}]})");
        Press("Toggle_Train");
    }

    void Start(const std::string& card) {
        Press(card + "/btn_Start");
        WaitUntil([] { return GameManager::IsGameFight(); });
    }

    void Win() {
        // Plays in short stretches until the result appears. The bound of 40 ends the test with a
        // failure if the fight never does.
        for (int round = 0; round < 40 && !HasDialog("GameResultDlg"); ++round) Do("play 5");
        // A failure here leaves only this helper, so Collect is skipped but the calling test goes
        // on.
        ASSERT_TRUE(GameManager::IsGameVictory()) << WriteJson(State());
        Collect();
    }

    void GiveUp() {
        Press("OnPauseBtnClick");
        TapWhenReady("btn_Back2Main");
        Collect();
    }

    void Collect() {
        TapWhenReady("btn_get");
        // The result takes a while to give way to the main screen, and a press before that would
        // miss its button.
        WaitUntil([this] { return CanTap("Toggle_Fight"); });
    }

    // In the returned pair the first number is the highest grade unlocked and the second the grade
    // chosen. It is a copy, so it does not follow later changes.
    static GameIntData Grade(int place) { return Progress().trainData.list_DataInfo.at(place).starsNum; }
};

class EachTraining : public Training, public testing::WithParamInterface<TrainingCase> {};

TEST_P(EachTraining, AWinUnlocksTheNextGradeAndALossStepsBack) {
    const auto& [card, place, firstChapter, reward, playType] = GetParam();
    OpenTab("");
    const int before = Count(reward);

    Start(card);
    EXPECT_EQ(State().At("level").At("chapter").AsInt(), firstChapter);
    EXPECT_EQ(GlobalProparty::chapterUnlockConfigInfoCur.chapterNum, firstChapter);
    EXPECT_EQ(GlobalProparty::gameResultData.play_type, playType);
    EXPECT_EQ(GameManager::isCountGoldGetNum, reward == kGoldPropId);
    ExpectReported("kx_training", R"("training_level":1)");
    Win();
    EXPECT_GT(Count(reward), before);
    // The win unlocks grade 2 and also selects it.
    EXPECT_EQ(Grade(place), GameIntData(2, 2));
    EXPECT_FALSE(GameManager::isCountGoldGetNum);

    Start(card);
    EXPECT_EQ(State().At("level").At("chapter").AsInt(), firstChapter + 1);
    GiveUp();
    // The loss selects grade 1 again but does not lock grade 2.
    EXPECT_EQ(Grade(place), GameIntData(2, 1));
    // Two starts have used two of the three tries, whatever their results, and two tickets as
    // well.
    EXPECT_EQ(Texts("text_remainTrainNum").at(place), "1/3");
    EXPECT_THAT(Texts("TicketCounter/Label"), ElementsAre("3"));
}

INSTANTIATE_TEST_SUITE_P(, EachTraining,
                         testing::Values(TrainingCase{"WeaponTraining", 0, 1010, 10101, "Special training in weapons"},
                                         TrainingCase{"GoldTraining", 1, 1020, kGoldPropId,
                                                      "Gold Coin Special Training"},
                                         TrainingCase{"DiamondTraining", 2, 1030, kDiamondPropId, "Diamond Training"}),
                         [](const auto& test) { return test.param.card; });

TEST_F(Training, ALowerGradeCanBeChosenAndLosingItChangesNothing) {
    OpenTab(R"({"id": 101, "starsNum": {"max": 3, "cur": 1}})");
    // The tab opens at the highest unlocked grade, 3, although the save had chosen 1.
    EXPECT_THAT(Texts("text_grade"), ElementsAre("x3", "x1", "x1"));
    EXPECT_FALSE(CanTap("btn_nextGrade"));
    // Two presses go from 3 over 2 to 1, where the arrow stops working.
    for (const char* arrow : {"btn_lastGrade", "btn_lastGrade"}) Press(arrow);
    EXPECT_FALSE(CanTap("btn_lastGrade"));
    Press("btn_nextGrade");
    Start("WeaponTraining");
    GiveUp();
    // Grade 2 is below the highest, so losing it does not step back.
    EXPECT_EQ(Grade(0), GameIntData(3, 2));

    // The result of an ordinary run is none of the training's business.
    Press("btn_nextGrade");
    Press("Toggle_Fight");
    Press("btn_StartGame");
    WaitUntil([] { return GameManager::IsGameFight(); });
    EXPECT_EQ(State().At("level").At("chapter").AsInt(), 0);
    GiveUp();
    EXPECT_EQ(Grade(0), GameIntData(3, 3));
}

TEST_F(Training, TicketsAndTriesRunOutAndComeBackInTheMorning) {
    OpenTab(
        R"({"id": 101, "trainNum": {"cur": 0}, "adNum": {"cur": 1}}, {"id": 102, "trainNum": {"cur": 0}, "adNum": {"cur": 0}})");
    ExpectRefusal("WeaponTraining/btn_Start", "Not enough training~");
    // One advert buys one try and uses up the last advert of this training.
    Press("btn_ad_addTrainNum");
    EXPECT_THAT(Texts("text_remainTrainNum"), ElementsAre("1/3", "0/3", "3/3"));
    EXPECT_FALSE(CanTap("btn_ad_addTrainNum"));
    // With a try in hand again, the missing ticket is the only reason left for a refusal.
    SetCount(kTicketPropId, 0);
    ExpectRefusal("WeaponTraining/btn_Start", "Not enough tickets~");
    EXPECT_FALSE(HasDialog("AdGetPropDlg"));

    // Leaves the tab while the clock moves, because the refill is looked for when the tab is
    // opened.
    const auto returnAfterHours = [this](int hours) {
        Press("Toggle_Fight");
        Do(fmt::format("clock {}", hours * 3600));
        Press("Toggle_Train");
        return Count(kTicketPropId);
    };
    // The day starts at noon, so 16 hours lead to 04:00, before the refill at 05:00. Two more lead
    // to 06:00, after it.
    EXPECT_EQ(returnAfterHours(16), 0);
    EXPECT_EQ(returnAfterHours(2), 5);
    EXPECT_THAT(Texts("text_remainTrainNum"), ElementsAre("3/3", "3/3", "3/3"));
    EXPECT_EQ(Progress().trainData.list_DataInfo[0].adNum.cur, 2);
    SetCount(kTicketPropId, 7);
    // The refill brings tickets up to 5 and leaves a larger count as it is, so 7 neither grows nor
    // shrinks.
    EXPECT_EQ(returnAfterHours(24), 7);
}

}  // namespace
}  // namespace Quorvan
