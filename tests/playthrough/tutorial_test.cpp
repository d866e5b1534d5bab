/*
 * Plays the tutorial by touching what its hand points at, and checks which steps are reported and
 * what the player can do meanwhile. A test either starts as a new player or lets LaunchAtStep
 * write a save that stands at a chosen step. FollowTheHandUntil then carries the game to the
 * moment of interest, and the reported step ids show the way it took.
 */
#include <gmock/gmock.h>

#include "data/app_data.h"
#include "data/prop_type.h"
#include "engine/assets/json.h"
#include "gameplay/hero/player_manager.h"
#include "screens/tutorial/new_guide_manager.h"
#include "support/playthrough_test.h"

namespace Quorvan {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

class TutorialTest : public PlaythroughTest {
protected:
    // Set while the fixture is built, so it holds before a test launches anything.
    TutorialTest() { options.skipTutorial = false; }

    // The condition is checked before each touch, so nothing is touched when it already holds.
    // Turns 0 to 5000 are played; after that it throws with the whole state in the message, which
    // shows where the guide stopped.
    void FollowTheHandUntil(const std::function<bool()>& condition) {
        constexpr int kPatience = 5000;
        for (int turn = 0; !condition(); ++turn) {
            if (turn > kPatience) throw std::runtime_error("the player is stuck: " + WriteJson(State()));
            FollowTheHand([&] { RestUntilEnergyIsBack(); });
        }
    }

    // Compares just the end, so the highlight may be a longer path that ends in this name.
    bool IsLifted(const std::string& name) { return StateOf("highlight").ends_with(name); }

    /// The ids of the tutorial's steps that have been reported since the last call.
    std::vector<int> ReportedSteps() {
        std::vector<int> steps;
        const Node answer = Do("services");
        for (const Node& call : answer.At("calls").items) {
            if (call.At("name").text != "kx_guide") continue;
            const int id = call.At("args").At("guide_id").AsInt();
            // The first clear of a level is reported under the same name, with a low id that could
            // pass for a step. Its guide name is a level key such as 0001001, so a leading digit
            // tells it apart.
            const bool isFirstClear = std::isdigit(call.At("args").At("guide_name").text.at(0)) != 0;
            if (id < GuidePoint::kEnteredGame && !isFirstClear) steps.push_back(id);
        }
        return steps;
    }

    /// Launches on a save in which that step is the first not done and `chapter` is open. The wallet is a new player's,
    /// or `isPenniless`.
    void LaunchAtStep(int waiting, int chapter, bool isPenniless = false) {
        // This launch exists to get a complete record from the game, which is then edited.
        LaunchProcess();
        Node record = Do("save").At("record");
        // Quitting saves, so it has to come before the edited file is written or it would
        // overwrite it.
        Quit();
        // Returns a reference into the record, so edits land in it. The key has to be there, as
        // the search result is used as it is.
        const auto member = [](Node& map, std::string_view key) -> Node& {
            return *std::ranges::find(map.items, key, &Node::key);
        };
        // Steps below the chosen id count as done. For 45 that covers 34 to 37, and 45 is the
        // first left to do.
        for (Node& step : member(member(record, "newGuideItems"), "list_datas").items) {
            if (step.At("id").AsInt() < waiting) step.Set("isTrigger", Encode(true));
        }
        for (Node& saved : member(record, "list_chapterLevelInfo").items) {
            if (saved.At("chapter").AsInt() <= chapter) saved.Set("chapterState", Encode(1));
        }
        for (Node& prop : member(record, "list_propDataNum").items) {
            // Energy stays even for a penniless player, since the runs that follow must be paid
            // for.
            if (isPenniless && prop.At("id").AsInt() != kEnergyPropId) member(prop, "num").text = "0";
        }
        // The record is saved as text inside the file's own JSON, so it is written as JSON twice.
        WriteFile("data/preferences.json", ToJson(std::map<std::string, std::string>{{"AppData", WriteJson(record)}}));
        Launch();
        Wait(0.5);
    }
};

TEST_F(TutorialTest, TheFirstRunIsFreeSafeAndHintsAtTheFirstHopOnce) {
    Launch();
    const int energy = Owned(kEnergyPropId);
    // Nothing is tapped: the tutorial takes a new player straight into the fight.
    WaitUntil([&] { return StateOf("gameState") == "Fight"; });
    EXPECT_EQ(Owned(kEnergyPropId), energy);
    EXPECT_FALSE(Try("tap OnPauseBtnClick").At("ok").AsBool());
    PlayerManager::Instance().Hurt(9999, nullptr, true);
    EXPECT_EQ(StateOf("gameState"), "Fight");

    EXPECT_TRUE(Shows("to hop"));
    Tap("btn_right");
    EXPECT_FALSE(Shows("to hop"));
    FollowTheHandUntil([&] { return StateOf("guide") == "20" && StateOf("gameState") == "Fight"; });
    EXPECT_FALSE(Shows("to hop"));
    EXPECT_EQ(AppData::Instance().fightMode, FightMode::远近战);

    FollowTheHandUntil([&] { return IsLifted("btn_adGet"); });
    EXPECT_FALSE(Try("tap btn_adGet").At("ok").AsBool()) << "nothing can be touched in the first second";
    Wait(1.1);
    // Once the first second is over, touches reach the lifted button but still not its neighbour.
    EXPECT_FALSE(Try("tap btn_get").At("ok").AsBool());
    Tap("btn_adGet");
    Step(2);
    // In the tutorial the doubled reward comes without an advert.
    EXPECT_EQ(StateOf("advert"), "");
    EXPECT_FALSE(PlayerManager::Instance().froceLive);
}

TEST_F(TutorialTest, ANewPlayerFinishesEveryStepAndCanQuitAtAnyOfThem) {
    // Losing focus saves just as quitting does, so one play-through gives the save of every moment.
    std::vector<std::pair<std::string, std::string>> saves;
    // Saves when the step or the lifted object has changed since the last save, so a long wait at
    // one place gives one save.
    const auto keepSave = [&] {
        const std::string moment = StateOf("guide") + " " + StateOf("highlight");
        if (!saves.empty() && saves.back().first == moment) return;
        Do("focus lost");
        Do("focus gained");
        Step();
        saves.emplace_back(moment, ReadFile(options.dataFolder / "preferences.json"));
    };
    Launch();
    Step();
    // The comma runs keepSave at each check, before the guide is looked at, so the moment at which
    // the tutorial ends is saved too.
    FollowTheHandUntil([&] { return keepSave(), StateOf("guide").empty(); });
    EXPECT_THAT(ReportedSteps(), ElementsAre(0, 10, 20, 30, 34, 35, 36, 37, 45, 50, 80, 90, 100, 110, 120));
    EXPECT_FALSE(NewGuideManager::IsBeginNewGuide());
    EXPECT_EQ(AppData::Instance().weaponDatas.list_weaponDatas_gun.at(0).starsNum.cur, 1);
    EXPECT_EQ(AppData::Instance().weaponDatas.list_weaponDatas_gun.at(1).levelNum, 2);
    Quit();

    // Makes sure that the loop below has enough moments to try; with an empty list it would pass
    // without testing anything.
    ASSERT_GE(saves.size(), 25u);
    for (const auto& [moment, save] : saves) {
        SCOPED_TRACE("quit at " + moment);
        // Clears what the previous round left, so the launch sees this save alone.
        fs::remove_all(options.dataFolder);
        WriteFile("data/preferences.json", save);
        LaunchProcess();
        Wait(0.5);
        FollowTheHandUntil([&] { return StateOf("gameState") == "Fight"; });
        Wait(0.1);
        EXPECT_TRUE(State().At("dialogs").items.empty());
        // The tap fails if something still covers the controls, so it shows that the player can
        // act.
        Tap("btn_left");
        Quit();
    }
}

TEST_F(TutorialTest, AFirstRunReplayedInChapterOneLiftsTheFirstCardItHas) {
    // Chapter 1 is open here, while a new player has the first run in chapter 0.
    LaunchAtStep(GuideStep::kFirstRun, 1);
    EXPECT_EQ(State().At("level").At("chapter").AsInt(), 1);
    FollowTheHandUntil([&] { return IsLifted("TCO_SkillItem"); });
    FollowTheHandUntil([&] { return StateOf("guide") == "34"; });
    EXPECT_THAT(ReportedSteps(), ElementsAre(0, 10, 20, 30));
}

TEST_F(TutorialTest, AClickThatOpensNoDialogEndsTheCraftingStep) {
    // With nothing but energy in the wallet the crafting steps must still end and lead on to a
    // fight.
    LaunchAtStep(GuideStep::kOpenWeaponsToCraft, 1, true);
    FollowTheHandUntil([&] { return IsLifted("WeaponItem"); });
    FollowTheHandUntil([&] { return StateOf("gameState") == "Fight"; });
    EXPECT_THAT(ReportedSteps(), ElementsAre(34, 35, 36, 37));
    EXPECT_TRUE(State().At("dialogs").items.empty());
}

TEST_F(TutorialTest, ALaunchThatResumesAtTheStarOpensTheWeaponsAndNeedsNoMoney) {
    LaunchAtStep(GuideStep::kAdvanceWeapon, 2, true);
    // The weapons page is already open and its item lifted, though nothing has been tapped since
    // the launch.
    EXPECT_TRUE(IsLifted("WeaponItem"));
    FollowTheHandUntil([&] { return StateOf("gameState") == "Fight"; });
    EXPECT_THAT(ReportedSteps(), ElementsAre(50, 80, 90));
}

TEST_F(TutorialTest, AStepWaitsForItsChapter) {
    LaunchAtStep(GuideStep::kOpenWeaponsToAdvance, 1);
    Tap("Toggle_Weapon");
    Wait(0.5);
    // The step remains the current one but lifts nothing, because chapter 2 is not open.
    EXPECT_EQ(StateOf("guide"), "45");
    EXPECT_EQ(StateOf("highlight"), "");
}

}  // namespace
}  // namespace Quorvan
