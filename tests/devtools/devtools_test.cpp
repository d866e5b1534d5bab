/*
 * Plays the game through simulated taps, keys and typing, then checks its state, its log and its
 * components. The DeveloperPanel tests switch the developer option on before launch, start a run
 * from the menu and work the panel's pages on top of it. The trial scenes are launched by name
 * instead; each is run and has its buttons pressed, and a few get closer checks of their own.
 */
#include "data/app_data.h"
#include "devtools/gm_dlg_tco.h"
#include "devtools/smoke/keyed_asset_test.h"
#include "devtools/trials/bezier_move_test.h"
#include "devtools/trials/tile_map_test.h"
#include "engine/render/tile_map.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "foundation/state/game_manager.h"
#include "gameplay/weapons/player_weapon_mgr.h"
#include "screens/framework/ui_manager.h"
#include "screens/progression/three_choose_one_dlg.h"
#include "support/game_test.h"

namespace Quorvan {
namespace {

// The reference is good only while its component lives, so it is taken after the scene is launched
// or the page opened.
template <class T>
T& Only() {
    return *Handle(World::Current().Find<T>(Search::IncludeInactive));
}

class DeveloperPanel : public GameTest {
protected:
    void StartRun() {
        Launch();
        TapWhenReady("btn_StartGame");
        WaitUntil(GameManager::IsGameFight);
    }

    void OpenPage(const std::string& toggle) {
        TapWhenReady("btn_GmOpen");
        TapWhenReady(toggle);
        Step();
    }

    // Twelve presses are enough for the texts typed here, the longest of which has eleven
    // characters. A frame runs between down and up so that each press counts by itself.
    void JumpTo(const std::string& text) {
        Tap("input_levelSet");
        for (int i = 0; i < 12; ++i) {
            Do("key backspace down");
            Step();
            Do("key backspace up");
        }
        Do("type " + text);
        Step();
        Tap("btn_go2Level");
    }

    int LevelId() { return State().At("level").At("id").AsInt(); }

    DeveloperPanel() { options.dev = true; }
};

TEST_F(DeveloperPanel, IsOutOfReachWithoutTheOption) {
    options.dev = false;
    StartRun();
    EXPECT_FALSE(Try("tap btn_GmOpen").At("ok").AsBool());
}

TEST_F(DeveloperPanel, ChangesTheFightModeAndShowsOnePageAtATime) {
    StartRun();
    OpenPage("Toggle_FightMode");
    // 仅近战 means melee only and 仅远程 ranged only. Melee comes first, so the second pass has to bring
    // the other weapon back.
    const struct {
        const char *option, *logged, *weapon;
        FightMode mode;
    } cases[] = {{"Option2", "仅近战", "Close", FightMode::仅近战}, {"Option0", "仅远程", "Long", FightMode::仅远程}};
    for (const auto& row : cases) {
        Tap("dropDown");
        TapWhenReady(row.option);
        EXPECT_EQ(AppData::Instance().fightMode, row.mode);
        EXPECT_EQ(CountLogged(row.logged), 1);
        EXPECT_EQ(State().At("hero").At("weapon").text, row.weapon);
    }
    Tap("tog_IsJumphooting");
    EXPECT_TRUE(GameManager::isJumpShoot);
    // The unlock only unlocks: the hero keeps the sword in hand, and the drop-down keeps its entry.
    Tap("dropDown");
    TapWhenReady("Option2");
    Tap("btn_canNearlyAtk");
    EXPECT_TRUE(GameManager::IsBothAtkMode());
    EXPECT_TRUE(Shows("Sword only"));
    // 远近战 means ranged and melee. Its absence from the log shows that the unlock was not announced
    // as a change of mode.
    EXPECT_EQ(CountLogged("远近战"), 0);
    EXPECT_EQ(State().At("hero").At("weapon").text, "Close");

    Tap("Toggle_ChooseLevel");
    EXPECT_TRUE(Shows("Level id"));
    EXPECT_FALSE(Shows("Fight mode"));
    // The tab that is on lets its plain picture go.
    const auto plainPicture = [](const std::string& tab) {
        return Handle(World::Current().FindObject(tab + "/Off"))->Require<Image>().color;
    };
    EXPECT_EQ(plainPicture("Toggle_ChooseLevel"), Color::Clear());
    EXPECT_EQ(plainPicture("Toggle_FightMode"), Color::White());
    // Nor does showing the page again.
    Tap("Toggle_FightMode");
    EXPECT_TRUE(Shows("Sword only"));
    EXPECT_EQ(CountLogged("远近战"), 0);
    EXPECT_EQ(State().At("hero").At("weapon").text, "Close");
    EXPECT_TRUE(GameManager::IsBothAtkMode());
    Tap("btn_OnHide_Fade");
    Tap("btn_GmOpen");
    EXPECT_TRUE(HasDialog("GMDlg"));
    EXPECT_FALSE(Shows("Level id"));
}

TEST_F(DeveloperPanel, JumpsToAnyNumberAndRefusesOtherText) {
    StartRun();
    OpenPage("Toggle_ChooseLevel");
    const int before = LevelId();
    // Letters, digits with a letter after them, and a number too large for an int. The wait after
    // the loop gives a wrongly accepted jump time to show.
    for (const char* text : {"abc", "7x", "99999999999"}) {
        JumpTo(text);
        ExpectError("not a whole number");
    }
    Wait(2);
    EXPECT_EQ(LevelId(), before);

    // The first two only have to end in some playable level, while 7 comes last because it must be
    // reached exactly.
    for (const char* text : {"2147483647", "101", "7"}) {
        JumpTo(text);
        Wait(2.5);
        EXPECT_TRUE(GameManager::IsGameFight()) << text;
        EXPECT_GE(LevelId(), 1) << text;
    }
    EXPECT_EQ(LevelId(), 7);

    JumpTo("-5");  // No such level: back to the menu, from which a run starts as ever.
    Wait(2.5);
    ExpectError("cannot load");
    TapWhenReady("btn_StartGame");
    WaitUntil(GameManager::IsGameFight);
}

TEST_F(DeveloperPanel, AJumpFromTheTransitRoomClosesThePicker) {
    StartRun();
    // Five stretches of 60 seconds are the limit for reaching the picker. An advert that turns up
    // on the way is closed before the next stretch.
    for (int i = 0; i < 5 && !HasDialog("ThreeChooseOneDlg"); ++i) {
        Do("play 60");
        if (!State().At("advert").IsNull()) TapWhenReady("btn_closeAdvert");
    }
    ASSERT_TRUE(HasDialog("ThreeChooseOneDlg"));
    OpenPage("Toggle_ChooseLevel");
    JumpTo("5");
    TapWhenReady("btn_OnHide_Fade");
    WaitUntil(GameManager::IsGameFight);
    EXPECT_FALSE(HasDialog("ThreeChooseOneDlg"));
    EXPECT_EQ(LevelId(), 5);
    Tap("btn_right");
    EXPECT_GT(State().At("hero").At("vy").AsFloat(), 5);
}

TEST_F(DeveloperPanel, GrantsEverySkillAndFollowsThePickersCounts) {
    StartRun();
    auto& picker = *UIManager::GetDlg<ThreeChooseOneDlg>();
    // The mark is set before the page opens and raises only the count, not the attack. Three
    // grants then bring the count to 2 + 3 = 5, but the attack to its base times 1 + 3 times the
    // modifier: the steps add up rather than compound.
    picker.MarkTCOLevel(101001, 2);
    OpenPage("Toggle_TCO");
    const auto& rows = Only<GMDlg_TCO>().list_items;
    ASSERT_EQ(rows.size(), picker.list_SkillSetInfo.size());
    ASSERT_EQ(rows[0]->skillId, 101001);

    const QVFloat& attack = *PlayerWeaponMgr::GetPlayerDdatas().gunAtkNum;
    for (int i = 0; i < 3; ++i) TapWhenReady("btn_ac");
    EXPECT_EQ(rows[0]->levelMark, 5);
    EXPECT_GT(attack.valueCur, attack.valueBase);
    EXPECT_FLOAT_EQ(attack.valueCur, attack.valueBase * (1 + 3 * rows[0]->pars.floatModifier.value));

    for (std::size_t i = 1; i < rows.size(); ++i) {
        Tap("btn_ac#" + std::to_string(i + 1));
        EXPECT_EQ(picker.GetTcoItemLevel(rows[i]->skillId), 1) << rows[i]->skillId;
    }
    Tap("btn_OnHide_Fade");
    Do("play 8");
}

class TrialScene : public GameTest, public testing::WithParamInterface<const char*> {};

TEST_P(TrialScene, RunsAndItsButtonsWorkInEitherOrder) {
    Launch(GetParam());
    Do("touch 0 down 400 300");
    Do("key a down");
    Do("key s down");
    Wait(1.5);
    Do("touch 0 up 400 300");

    std::vector<std::string> buttons;
    // The answer is kept in a variable because the loop walks a list inside it, and a temporary
    // could be gone before the first step.
    const Node widgets = Do("widgets");
    for (const Node& widget : widgets.At("widgets").items) {
        const std::string& path = widget.At("path").text;
        // Only the last part of the path is kept. Without a slash, rfind gives npos, and adding 1
        // wraps to 0, which keeps the whole path.
        if (widget.At("tappable").AsBool()) buttons.push_back(path.substr(path.rfind('/') + 1));
    }
    for (int pass = 0; pass < 2; ++pass) {
        // Reversing at the start of each pass gives last to first, then first to last.
        std::ranges::reverse(buttons);
        for (const std::string& button : buttons) {
            Tap(button);
            Wait(0.5);
        }
        Do("shot " + (Scratch() / "trial.png").string());
    }
}

// GoogleTest allows letters, digits and underscores in these names, so a scene name must keep to
// them to serve as one.
INSTANTIATE_TEST_SUITE_P(Devtools, TrialScene,
                         testing::Values("BezierMoveTest", "SlerpMoveTest", "LaserBulletTest", "RotateDirTest",
                                         "RotateTest", "RayCast2DTest", "DirTipTest_circle", "ImpulseTest",
                                         "TileMapTest", "DrawTest", "DebugDistanceAngle", "AStarTest", "SmokeTests",
                                         "Title"),
                         [](const auto& scene) { return std::string(scene.param); });

using Trials = GameTest;

TEST_F(Trials, TheCurvedMoverTurnsHomingAtItsThirteenthWaypointAndArrives) {
    Launch("BezierMoveTest");
    auto& mover = Only<Quorvan::Test::BezierMoveTest>();
    Tap("btn_CurveThenHome");
    WaitUntil([&] { return mover.isInHalf; });
    EXPECT_EQ(mover.pathIndex, 13);
    WaitUntil([&] { return mover.isEnd; });

    // isEnd is still true from the first run, so the wait below depends on this tap having cleared
    // it.
    Tap("btn_Curve");
    WaitUntil([&] { return mover.isEnd; });
    EXPECT_EQ(mover.pathIndex, 20);
    EXPECT_EQ(mover.Object().Position(), mover.trs_start->Position());
}

TEST_F(Trials, TheLaserReflectsThreeTimesAndThenNoMore) {
    Launch("LaserBulletTest");
    // Three on both passes: the count covers only what was logged since the last check.
    for (int shot = 0; shot < 2; ++shot) {
        Tap("btn_Fire");
        EXPECT_EQ(CountLogged("reflectDir:"), 3);
    }
}

TEST_F(Trials, TheCaveIsCarvedToItsRateAndStopsWhenNoRockIsLeft) {
    Launch("TileMapTest");
    auto& cave = Only<Quorvan::Test::TileMapTest>();
    // 6 by 4 gives 24 tiles: a rate of 0 leaves them all, 0.5 leaves 12, and 3 asks for more than
    // there are and must end at 0.
    cave.mapSize = {6, 4};
    for (const auto& [rate, solid] : {std::pair{0.f, 24u}, {0.5f, 12u}, {3.f, 0u}}) {
        cave.hollowRate = rate;
        Tap("btn_CreateMap");
        EXPECT_EQ(cave.tilemap->TileCount(), solid);
    }
}

TEST_F(Trials, TheSmokeComponentsReportWhatTheyShould) {
    Launch("SmokeTests");
    Wait(4.5);
    EXPECT_EQ(CountLogged(R"(jsonData1:{"lev":"1","name":"Sam Sample","age":"man"})"), 1);
    EXPECT_EQ(CountLogged("947181101"), 3);
    EXPECT_EQ(CountLogged("4.0"), 2) << "the routines' last two times";
    // 进 means entered and 离开 means left; the two counts must match.
    EXPECT_EQ(CountLogged("进：Target"), 2);
    EXPECT_EQ(CountLogged("离开Target"), 2);
    EXPECT_EQ(CountLogged("par:Target"), 1) << "the child that touched it is gone";
    Tap("btn_BaseId");
    EXPECT_EQ(CountLogged("112001"), 1);

    for (const char* release : {"btn_ReleaseAsset", "btn_ReleaseInstance", "btn_ReleaseObject"}) {
        Tap("btn_Load");
        Step(2);
        // A handle tests false once its object is destroyed, so it can be checked after the
        // release. Finding a live object at index 0 on every pass also shows that the earlier one
        // has left that place in the list.
        const Handle<SceneObject> loaded = Only<Quorvan::Test::KeyedAssetTest>().list_assetGo.at(0);
        ASSERT_TRUE(loaded);
        Tap(release);
        EXPECT_FALSE(loaded) << release;
    }
}

}  // namespace
}  // namespace Quorvan
