/*
 * Plays whole runs, from entering a level through clear, doors, skill pick and transit room to the
 * next level or the menu. Five early levels share one small room, whose two spawners give a pair
 * of enemies and a held-back third, and a test may plug in one rule that replaces the default way
 * to win. Helpers start a level, kill its enemies once they are there, give up and collect the
 * result. Tests interrupt this flow at different points and check the game state, the dialogs, the
 * recorded calls and which room is loaded.
 */
#include <gmock/gmock.h>

#include "data/app_data.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "foundation/state/game_manager.h"
#include "foundation/state/global_proparty.h"
#include "gameplay/enemies/enemy_manager.h"
#include "gameplay/hero/player_manager.h"
#include "gameplay/levels/level_doors.h"
#include "gameplay/levels/level_manager.h"
#include "gameplay/levels/scene_go_2_next_level.h"
#include "support/game_test.h"

namespace Quorvan {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using testing::UnorderedElementsAre;

// Rows of the level table.
constexpr int kFirstLevel = 1;
// Row 3 is level 0/3, the last of its chapter; row 4 is 1/1 and row 6 is 1/3.
constexpr int kChapterEnd = 3;
constexpr int kLevelWithThreeColours = 4;

/// Its enemies live in a cell of their own, far from the hero, so that only the test kills them.
constexpr std::string_view kRoom = R"(
SceneGoModel: {isDefaultMcTrigger: <default>}
room:
  terrain: terrain/mossy
  map: |
    ############################################
    #...............#####################......#
    #...............#####################.1..2.#
    #.......z.......#####################......#
    #.D..D..P..D..g.#####################......#
    ############################################
  legend:
    1: {EnemyCreatorItem: {inventoryNum_Max: 2, intervalDelay: 0.1, list_enemyCreatorData: [{obj_pre: templates/enemies/bat_clear, beCreatedRatio: 1}]}}
    2: {EnemyCreatorItem: {inventoryNum_Max: 1, isCounting: false, IsEnemyCreatorOrganizationControll: true, list_enemyCreatorData: [{obj_pre: templates/enemies/bat_clear, beCreatedRatio: 1}]}}
    z: {like: zone, name: AtStart, <atStart>}
    g: {like: zone, name: Goal, <atGoal>}
)";

class LevelFlowTest : public GameTest {
protected:
    static LevelManager& Flow() { return LevelManager::Instance(); }
    static SceneGoModel& Room() { return *Flow().sceneGoModel_cur; }
    static PlayerManager& Hero() { return PlayerManager::Instance(); }
    static int EnemiesAlive() { return static_cast<int>(EnemyManager::Instance().list_EnemyItems.size()); }
    static const std::string& Result() { return GlobalProparty::gameResultData.play_result; }

    /// Every early level becomes the test's room. A rule is written as a component, on the goal or over the start.
    void LaunchWithRoom(const std::string& atGoal = "", const std::string& atStart = "") {
        std::string room(kRoom);
        // Replaces the first occurrence, and the gap must be in the text: find would otherwise
        // return npos, and replace throws for a start past the end.
        const auto fill = [&](std::string_view gap, const std::string& text) {
            room.replace(room.find(gap), gap.size(), text);
        };
        // The room's own way to win, by killing the counted enemies, is on just when no rule is
        // plugged in; with both, the kills could end the level before the rule did.
        fill("<default>", atGoal.empty() && atStart.empty() ? "true" : "false");
        fill("<atGoal>", atGoal);
        fill("<atStart>", atStart);
        for (const char* key : {"0/1", "0/2", "0/3", "1/1", "1/2"})
            AddContent(fmt::format("levels/Level_{}.yaml", key), room);
        options.settingsFile = WriteFile("settings.yaml", "adverts: {fill: false}");  // No advert at the doors.
        Launch();
        Step(2);
    }

    void StartAt(int levelId) {
        AppData::Instance().enemyLevel = levelId;
        Flow().GoToGameFightScene();
        WaitUntil(GameManager::IsGameFight);
    }

    void KillWhenAlive(int count) {
        // The count has to match exactly, so it should be the number the spawners will have out
        // together: killing after the first of two would leave the second to come.
        WaitUntil([count] { return EnemiesAlive() == count; });
        EnemyManager::Instance().KillAllCurrentScenePartEnemy();
        WaitUntil([] { return EnemiesAlive() == 0; });
    }

    void WaitForDialog(const std::string& name, double seconds = 10) {
        WaitUntil([&] { return HasDialog(name); }, seconds);
    }

    void GiveUp() {
        Tap("OnPauseBtnClick");
        TapWhenReady("PauseGameDlg/btn_Back2Main");
    }

    void CollectAndReachMenu() {
        TapWhenReady("btn_get");
        Wait(3);
        const Node state = State();
        EXPECT_EQ(state.At("layer").text, "MainLayer");
        EXPECT_EQ(state.At("gameState").text, "MainLayer");
        EXPECT_TRUE(state.At("dialogs").items.empty());
    }

    /// The shows and hides of the advert banner since the last call, as a word: "ShowHide".
    std::string BannerCalls() {
        std::string calls;
        // Held by value, so that the nodes the loop refers to live as long as it does. Reading the
        // services also uses up the calls, here and in Reported alike: whichever helper asks first
        // takes the records from the other.
        const Node answer = Do("services");
        for (const Node& call : answer.At("calls").items) {
            const std::string& name = call.At("name").text;
            if (name == "ShowBanner" || name == "HideBanner") calls += name.substr(0, 4);
        }
        return calls;
    }

    /// The values of one field in the analytics records of that name, since the last call.
    std::vector<std::string> Reported(const std::string& event, const std::string& field) {
        std::vector<std::string> values;
        const Node answer = Do("services");
        for (const Node& call : answer.At("calls").items) {
            if (call.At("name").text == event) values.push_back(call.At("args").At(field).text);
        }
        return values;
    }
};

TEST_F(LevelFlowTest, AClearOpensTheDoorsAndOnlyTheFirstOneTouchedIsCrossed) {
    LaunchWithRoom();
    StartAt(kLevelWithThreeColours);
    const auto doors = Room().list_doors;
    EXPECT_THAT((std::array{doors.at(0)->doorColor, doors.at(1)->doorColor, doors.at(2)->doorColor}),
                UnorderedElementsAre(DoorColor::Red, DoorColor::Blue, DoorColor::Green));
    // Already 1 on entering level 1/1, before any enemy has died.
    EXPECT_EQ(LevelManager::GetChapterDataInfo(1).highestClearLevelNum, 1);

    // He stands in the doorway before the clear. The door must ignore him while shut and take him
    // without a new touch when it opens.
    Hero().Object().SetPosition(doors[0]->trs_portal->Position());
    KillWhenAlive(2);
    EXPECT_TRUE(GameManager::IsGameVictory());
    EXPECT_FALSE(Flow().IsMissionClear());
    EXPECT_FALSE(doors[0]->isTrigger) << "a closed door takes nobody";
    const DoorColor touchedFirst = doors[0]->doorColor;
    WaitUntil([&] { return doors[0]->isTrigger; });
    Wait(0.3);
    // Touching the second door 0.3 seconds after the first one took him must change nothing, which
    // the remembered colour shows further down.
    doors[1]->IsAcrossThisDoor();
    WaitForDialog("ThreeChooseOneDlg");
    Wait(2);

    EXPECT_EQ(GlobalProparty::doorColor_lastLevel, touchedFirst);
    EXPECT_EQ(AppData::Instance().enemyLevel, kLevelWithThreeColours + 1);
    EXPECT_FALSE(Flow().sceneGoModel_cur);
    for (const auto& model : Flow().cs_SceneGo_2NextLevel->list_idleSceneGo) {
        EXPECT_EQ(model.go_model->IsActive(), model.id == 1);
    }
    EXPECT_THAT(Reported("kx_guide", "guide_name"), Contains("0001001"));

    // The same level is cleared a second time. The first read of Reported used up the earlier
    // record, so one found now would be new.
    Flow().Jump2ChooseLevel(kLevelWithThreeColours);
    WaitUntil(GameManager::IsGameFight);
    EXPECT_FALSE(Flow().cs_SceneGo_2NextLevel->Object().IsActive());
    KillWhenAlive(2);
    EXPECT_TRUE(GameManager::IsGameVictory());
    EXPECT_THAT(Reported("kx_guide", "guide_name"), Not(Contains("0001001"))) << "only a first clear is reported";
}

TEST_F(LevelFlowTest, AClearWaitsASecondForTheDoorsAndAtAChaptersEndTwoForTheResult) {
    LaunchWithRoom();
    const auto isOpen = [] { return Room().list_doors.front()->DoorState() == DoorState::Open; };
    StartAt(kLevelWithThreeColours);
    KillWhenAlive(2);
    // The clock starts when the enemy list is empty: nothing at 0.9 seconds, the dialog and open
    // doors at 1.1.
    Wait(0.9);
    EXPECT_FALSE(HasDialog("VictoryDlg"));
    EXPECT_FALSE(isOpen());
    Wait(0.2);
    EXPECT_TRUE(HasDialog("VictoryDlg"));
    EXPECT_TRUE(isOpen());
    GiveUp();
    CollectAndReachMenu();

    StartAt(kChapterEnd);
    KillWhenAlive(2);
    LevelDoors& door = *Room().list_doors.front();
    // Picked to differ from this door's colour, so that a crossing that did count would be
    // noticed: a green door gives blue, another colour green.
    const DoorColor lastCrossed = door.doorColor == DoorColor::Green ? DoorColor::Blue : DoorColor::Green;
    GlobalProparty::doorColor_lastLevel = lastCrossed;
    door.PlayerAcross();  // as a rule that forces the hero through
    Wait(0.9);
    EXPECT_EQ(GlobalProparty::doorColor_lastLevel, lastCrossed) << "the chapter ends here, with no pick to choose";
    EXPECT_FALSE(HasDialog("VictoryDlg"));
    Wait(0.2);
    EXPECT_TRUE(HasDialog("VictoryDlg"));
    EXPECT_EQ(Result(), "成功");
    Wait(0.8);
    EXPECT_FALSE(HasDialog("GameResultDlg"));
    Wait(0.2);
    EXPECT_TRUE(HasDialog("GameResultDlg"));
    EXPECT_FALSE(isOpen()) << "a chapter's last room keeps its doors shut";
    EXPECT_FALSE(HasDialog("ThreeChooseOneDlg"));
}

TEST_F(LevelFlowTest, AHeroRevivedInAClearedRoomIsBackInItsVictory) {
    LaunchWithRoom();
    StartAt(kLevelWithThreeColours);
    KillWhenAlive(2);
    WaitUntil([] { return Room().list_doors.front()->DoorState() == DoorState::Open; });
    Hero().Hurt(100, nullptr, true);  // as magma kills, whatever the state
    WaitForDialog("PlayerDeadDlg");
    // Death stops time, so it is started again before the three seconds are counted; they outlast
    // the invincibility after a revival.
    Time::SetScale(1);
    Hero().Rest2Live_GameLayer();
    Wait(3);
    EXPECT_EQ(Hero().playerState, PlayerManager::PlayerState::Live);
    EXPECT_TRUE(GameManager::IsGameVictory());
}

TEST_F(LevelFlowTest, DoorsBeyondTheLevelsColoursAreRainbowAndCanCloseAgain) {
    LaunchWithRoom();
    StartAt(kFirstLevel);
    const auto doors = Room().list_doors;
    // Row 1 offers one colour, so red comes first and the other two doors are filled with Rainbow,
    // in this order.
    EXPECT_THAT((std::array{doors.at(0)->doorColor, doors.at(1)->doorColor, doors.at(2)->doorColor}),
                ElementsAre(DoorColor::Red, DoorColor::Rainbow, DoorColor::Rainbow));
    KillWhenAlive(2);
    WaitUntil([&] { return doors[0]->DoorState() == DoorState::Open; });
    Flow().Revert2GameFight();
    Wait(2);
    EXPECT_TRUE(GameManager::IsGameFight());
    EXPECT_FALSE(doors[0]->go_doorOpen->IsActive());
}

TEST_F(LevelFlowTest, HoldingOutClearsOnceTheSurvivorsAreDead) {
    LaunchWithRoom("MC_Trigger_InsistLive: {insistTime: {max: 6}}");
    StartAt(kFirstLevel);
    WaitUntil([&] { return Shows("Hold the fight for 6 seconds"); });
    Wait(5.9);
    // With about 0.1 seconds left the text says 1, so the seconds are rounded up.
    EXPECT_TRUE(Shows("Hold the fight for 1 seconds"));
    Wait(1);
    EXPECT_FALSE(Shows("Hold the fight"));
    // Time is up but two enemies live, so the fight goes on until they are dead.
    EXPECT_TRUE(GameManager::IsGameFight());
    KillWhenAlive(2);
    EXPECT_TRUE(GameManager::IsGameVictory());
}

TEST_F(LevelFlowTest, HoldingOutCanClearAtOnceAndKillsTheSurvivors) {
    LaunchWithRoom("MC_Trigger_InsistLive: {insistTime: {max: 6}, isTimeOverMissionClearImmediately: true}");
    StartAt(kFirstLevel);
    WaitUntil([] { return EnemiesAlive() == 2; });
    WaitUntil(GameManager::IsGameVictory);
    WaitUntil([] { return EnemiesAlive() == 0; }, 2);
    EXPECT_EQ(CountLogged("MissionClear!"), 1);
}

TEST_F(LevelFlowTest, ATimeLimitThatIsBeatenStopsCounting) {
    LaunchWithRoom("MC_Trigger_LimitTimeCount: {insistTime: {max: 8}, endType: 失败}");
    StartAt(kFirstLevel);
    KillWhenAlive(2);
    Wait(10);
    EXPECT_TRUE(GameManager::IsGameVictory());
    EXPECT_FALSE(HasDialog("GameResultDlg"));
}

TEST_F(LevelFlowTest, ATimeLimitLosesTheRunAndKillsBehindTheResultChangeNothing) {
    LaunchWithRoom("MC_Trigger_LimitTimeCount: {insistTime: {max: 6}, endType: 失败}");
    StartAt(kChapterEnd);
    WaitForDialog("GameResultDlg");
    // Losing to the time limit leaves the enemies alive, unlike missing the place in a later test.
    // Killing them now must not turn the defeat into a victory, nor may a deadly hit bring up the
    // death dialog.
    EXPECT_EQ(EnemiesAlive(), 2);
    KillWhenAlive(2);
    Hero().Hurt(9999, nullptr, true);
    Wait(4);
    EXPECT_TRUE(GameManager::IsGameDefeated());
    EXPECT_FALSE(HasDialog("PlayerDeadDlg"));
    CollectAndReachMenu();
    EXPECT_THAT(Reported("kx_end_play", "result"), ElementsAre("Defeat"));
}

TEST_F(LevelFlowTest, ATimeLimitCanForceTheHeroThroughTheFirstDoor) {
    LaunchWithRoom("MC_Trigger_LimitTimeCount: {insistTime: {max: 8}, endType: 强制进门}");
    StartAt(kLevelWithThreeColours);
    const DoorColor first = Room().list_doors.front()->doorColor;
    KillWhenAlive(2);
    // Everyone is dead, yet with a rule plugged in that alone does not win; the hero is taken
    // through the front door once the 8 seconds end.
    EXPECT_TRUE(GameManager::IsGameFight());
    WaitForDialog("ThreeChooseOneDlg", 15);
    EXPECT_EQ(GlobalProparty::doorColor_lastLevel, first);
}

TEST_F(LevelFlowTest, ATimeLimitCanSendMoreEnemies) {
    LaunchWithRoom(
        "MC_Trigger_LimitTimeCount: {insistTime: {max: 5}, endType: 刷怪, list_reletiveCreator: [Spawner2]}");
    StartAt(kFirstLevel);
    // The held spawner adds nothing at first. After the 5 seconds it is let go, and its one enemy
    // counts once it is there, though its stock does not: 2 + 1 = 3.
    EXPECT_EQ(Flow().GetTotalEnemyInventoryCur(), 2);
    WaitUntil([] { return Flow().GetTotalEnemyInventoryCur() == 3; });
    EXPECT_TRUE(GameManager::IsGameFight());
    KillWhenAlive(3);
    EXPECT_TRUE(GameManager::IsGameVictory());
}

TEST_F(LevelFlowTest, ReachingThePlaceKillsTheEnemiesAndCanTakeTheHeroOn) {
    LaunchWithRoom("MC_Trigger_ReachInPlace: {go_place: ., isMCAutoInPortal: true}");
    StartAt(kFirstLevel);
    WaitUntil([] { return EnemiesAlive() == 2; });
    Hero().Object().SetPosition(Room().Object().Descendant("Goal")->Position() + Vec3(0, 0.5f, 0));
    WaitUntil([] { return GameManager::IsGameVictory() && EnemiesAlive() == 0; }, 1.4);
    WaitForDialog("ThreeChooseOneDlg", 3);
}

TEST_F(LevelFlowTest, NotReachingThePlaceLosesTheRunAndKillsTheEnemies) {
    LaunchWithRoom("MC_Trigger_ReachInPlace: {go_place: ., insistTime: {max: 6}}");
    StartAt(kFirstLevel);
    WaitUntil([] { return EnemiesAlive() == 2; });
    WaitForDialog("GameResultDlg");
    WaitUntil([] { return EnemiesAlive() == 0; }, 2);
    EXPECT_EQ(Result(), "Defeat");
    EXPECT_TRUE(GameManager::IsGameDefeated());
}

TEST_F(LevelFlowTest, ARuleMetBeforeItsCountdownNeverStartsIt) {
    LaunchWithRoom("", "MC_Trigger_ReachInPlace: {go_place: ., insistTime: {max: 3}}");
    // Unlike StartAt, this does not wait for the fight state, since the rule is met where the hero
    // arrives and the clear may follow at once.
    AppData::Instance().enemyLevel = kFirstLevel;
    Flow().GoToGameFightScene();
    WaitUntil([&] { return CountLogged("MissionClear!") == 1; }, 2);
    Wait(2.5);
    EXPECT_FALSE(Shows("Hold the fight"));
    // With the 2.5 before it this is well past the limit of 3 seconds, so a countdown that had
    // started unseen would have brought the result dialog by now.
    Wait(5);
    EXPECT_FALSE(HasDialog("GameResultDlg"));
}

TEST_F(LevelFlowTest, AClearedChapterEndsOnceAsAVictoryWhateverTheHeroDoes) {
    LaunchWithRoom();
    // Nothing, giving up and a deadly hit: whichever comes between the clear and the result, the
    // outcome stays a win.
    const Action interruptions[] = {[] {}, [&] { GiveUp(); }, [] { Hero().Hurt(9999, nullptr, true); }};
    for (const Action& interrupt : interruptions) {
        StartAt(kChapterEnd);
        KillWhenAlive(2);
        interrupt();
        WaitForDialog("GameResultDlg", 4);
        EXPECT_TRUE(GameManager::IsGameVictory());
        EXPECT_EQ(Room().list_doors.front()->DoorState(), DoorState::Close);
        CollectAndReachMenu();
        EXPECT_THAT(Reported("kx_end_play", "result"), ElementsAre("成功"));
    }
}

TEST_F(LevelFlowTest, ACountdownStopsBehindTheResultAndIsGoneFromTheNextRun) {
    LaunchWithRoom("MC_Trigger_LimitTimeCount: {insistTime: {max: 3}, endType: 失败}");
    StartAt(kFirstLevel);
    WaitUntil([&] { return Shows("Hold the fight"); });
    GiveUp();
    // Twice the limit of 3 seconds, so a countdown running on behind the result would have time to
    // add a second record.
    Wait(6);
    CollectAndReachMenu();
    EXPECT_THAT(Reported("kx_end_play", "result"), ElementsAre("未完成"));

    Flow().GoToGameFightScene();
    // The room of this run has the same rule, so the wait is kept short: its own countdown is not
    // up yet after one second, and one that shows would be left from the last run.
    Wait(1);
    EXPECT_FALSE(Shows("Hold the fight"));
}

TEST_F(LevelFlowTest, GivingUpAtAnyMomentBetweenTwoLevelsLeadsCleanlyToTheMenu) {
    LaunchWithRoom();
    const auto clear = [&] { KillWhenAlive(2); };
    const auto enterDoor = [&] { Room().list_doors.front()->PlayerAcross(); };
    const auto pickSkill = [&] { TapWhenReady("TCO_SkillItem"); };
    const auto arrive = [&] {
        WaitUntil([] { return Flow().sceneGoModel_cur; });
        Wait(1.2);
    };
    // Each step starts where the one before it ends, so the order matters. Round 1 gives up after
    // the clear, round 2 on the way through the door, round 4 after 1.2 seconds in the next room.
    const std::vector<Action> steps{clear, enterDoor, pickSkill, arrive};
    for (std::size_t reached = 1; reached <= steps.size(); ++reached) {
        SCOPED_TRACE(reached);
        StartAt(kFirstLevel);
        for (std::size_t i = 0; i < reached; ++i) steps[i]();
        GiveUp();
        Wait(3);
        EXPECT_TRUE(GameManager::IsGameDefeated());
        CollectAndReachMenu();
        EXPECT_FALSE(Flow().sceneGoModel_cur);
        EXPECT_FALSE(Flow().cs_SceneGo_2NextLevel->Object().IsActive());
    }
}

TEST_F(LevelFlowTest, ADeveloperJumpOnTheWayOutOfTheTransitRoomLoadsOneRoom) {
    LaunchWithRoom();
    const auto intoTheDoor = [&] {
        Room().list_doors.front()->PlayerAcross();
        WaitUntil([&] { return HasDialog("TransitionDlg"); });
    };
    const auto intoThePortal = [&] {
        intoTheDoor();
        TapWhenReady("TCO_SkillItem");
    };
    for (const Action& leave : {Action(intoTheDoor), Action(intoThePortal)}) {
        StartAt(kFirstLevel);
        KillWhenAlive(2);
        leave();
        Flow().Jump2ChooseLevel(kLevelWithThreeColours);
        WaitUntil([] { return Flow().sceneGoModel_cur && GlobalProparty::isPlayerReady; });
        // Time for the interrupted trip to load its own room too, if it were still going; from row
        // 1 that would be 2 and not 4.
        Wait(2);
        EXPECT_EQ(State().At("level").At("id").AsInt(), kLevelWithThreeColours);
        EXPECT_FALSE(Flow().cs_SceneGo_2NextLevel->Object().IsActive());
        EXPECT_FALSE(HasDialog("ThreeChooseOneDlg"));
        EXPECT_THAT(BannerCalls(), testing::EndsWith("Hide"));
        GiveUp();
        CollectAndReachMenu();
    }
}

TEST_F(LevelFlowTest, ARoomThatCannotBeLoadedLeadsBackToTheMenu) {
    // LaunchWithRoom fills no 1/3, so this level without a layout stays in place.
    AddContent("levels/Level_1/3.yaml", "name: NoLayout");
    LaunchWithRoom();
    // Row 999 does not exist and ends up at the key 0/0; row 6 exists, but its file has no layout.
    for (const auto& [levelId, key] : {std::pair(999, "Level_0/0.yaml"), std::pair(6, "Level_1/3.yaml")}) {
        AppData::Instance().enemyLevel = levelId;
        Flow().GoToGameFightScene();
        Wait(3);
        ExpectError(key);
        EXPECT_TRUE(GameManager::IsGameMainLayer());
        EXPECT_EQ(State().At("layer").text, "MainLayer");
        EXPECT_TRUE(State().At("dialogs").items.empty());
    }
    StartAt(kFirstLevel);
}

TEST_F(LevelFlowTest, AnswersQuestionsAboutChapters) {
    LaunchWithRoom();
    using enum ChapterDifficultyBranch;
    AppData::Instance().list_chapterLevelInfo = {
        {1, 8, 5, Difficulty}, {2, 10, 0, Easy}, {3, 12, 0, Lock}, {1010, 1, 0, Easy}};
    // Asked for 1 it gives chapter 2 and not 1010, which is Easy as well; asked for 2 it gives
    // chapter 1, the one marked Difficulty. For 0 and 3 the answer is 0.
    EXPECT_THAT((std::array{LevelManager::GetHeighestChapter(0), LevelManager::GetHeighestChapter(1),
                            LevelManager::GetHeighestChapter(2), LevelManager::GetHeighestChapter(3)}),
                ElementsAre(0, 2, 1, 0));
    EXPECT_EQ(LevelManager::GetHeighestChapterLevelNum(1), 10);
    // 3 is lower than the 5 already reached, so the record stays at 5 of 8.
    LevelManager::TrySetHighestMissionClearLevel(1, 3);
    EXPECT_EQ(LevelManager::GetChapterLevelRecordUIShow(1), "5/8");
    EXPECT_EQ(LevelManager::GetChapterLevelRecordUIShow(3), "Not unlocked");

    const int lastLevel = LevelManager::RefreshEnemyLevel(1000);
    // The number is not a row to go to, or 1 would give the first row. Far too large a number
    // stops at the last row, and asking for 1 more from there stays on it.
    EXPECT_EQ(LevelManager::RefreshEnemyLevel(1), lastLevel);
    EXPECT_EQ(GlobalProparty::levelDataConfig->GetInfo(lastLevel).id, lastLevel);
}

}  // namespace
}  // namespace Quorvan
