// A new player's first day, as one story: the first launch, the tutorial, a chapter, the progression screens, a
// relaunch, and then the real window on the same progress. Everything goes through taps and the built-in player, in
// processes of their own.

#include <gmock/gmock.h>

#include <csignal>

#include "data/prop_type.h"
#include "engine/assets/json.h"
#include "support/playthrough_test.h"
#include "support/real_window.h"

namespace Quorvan {
namespace {

class JourneyTest : public PlaythroughTest {
protected:
    JourneyTest() {
        options.skipTutorial = false;
        options.scene = "Splash";
    }

    Node Record() { return Do("save").At("record"); }

    /// The record as text, without the times at which the game was entered and left.
    static std::string WithoutTimes(Node record) {
        std::erase_if(record.items, [](const Node& field) { return field.key.ends_with("Time"); });
        return engine::WriteJson(record);
    }

    /// The middle of a widget, in window points.
    std::pair<int, int> Middle(const std::string& name) {
        const Node answer = Do("widgets");
        for (const Node& widget : answer.At("widgets").items) {
            if (!widget.At("path").text.ends_with("/" + name)) continue;
            const std::vector<Node>& rect = widget.At("rect").items;
            return {rect[0].AsInt() + rect[2].AsInt() / 2, rect[1].AsInt() + rect[3].AsInt() / 2};
        }
        throw std::runtime_error("no widget " + name);
    }
};

TEST_F(JourneyTest, ANewPlayersFirstDayOutlivesARelaunchAndOpensInTheRealWindow) {
    LaunchProcess();
    Wait(10);
    for (int turn = 0; StateOf("guide").empty(); ++turn) {
        ASSERT_LT(turn, 100) << "the tutorial never began: " << engine::WriteJson(State());
        Wait(1);
    }
    for (int turn = 0; !StateOf("guide").empty(); ++turn) {
        ASSERT_LT(turn, 5000) << "stuck in the tutorial: " << engine::WriteJson(State());
        FollowTheHand([&] { RestUntilEnergyIsBack(); });
    }
    WaitUntil([&] { return StateOf("layer") == "MainLayer" && State().At("dialogs").items.empty(); });

    // The tutorial has led through chapters 1 and 2; the first is played once more, for five energy, to its boss and
    // its rewards.
    TapWhenReady("Toggle_Fight");
    ASSERT_TRUE(Shows("3.Windy Ruins"));
    while (!Shows("1.Mossy Hollow")) TapWhenReady("chapterSelect/btn_last");
    RestUntilEnergyIsBack();
    WinChapterRun();
    Collect();

    // The progression screens, each paid from what the chapter gave.
    const auto gunLevel = [&] {
        return Record().At("weaponDatas").At("list_weaponDatas_gun").items.at(0).At("levelNum").AsInt();
    };
    const int gold = Owned(kGoldPropId);
    const int level = gunLevel();
    TapWhenReady("Toggle_Weapon");
    TapWhenReady("WeaponItem#1");
    TapWhenReady("Toggle_lift");
    TapWhenReady("btn_liftWeapon");
    Wait(0.5);
    EXPECT_EQ(gunLevel(), level + 1);
    EXPECT_LT(Owned(kGoldPropId), gold);
    TapWhenReady("trs_liftDlgBackBtn");
    Wait(1.2);

    const int spins = Record().At("talentTouchNum").AsInt();
    TapWhenReady("Toggle_Talent");
    TapWhenReady("PlayerPanel/OnLiftBtnClick");
    Wait(6);  // The roulette turns.
    EXPECT_EQ(Record().At("talentTouchNum").AsInt(), spins + 1);

    const int goldBeforeTraining = Owned(kGoldPropId);
    TapWhenReady("Toggle_Train");
    TapWhenReady("GoldTraining/btn_Start");
    WaitUntil([&] { return StateOf("gameState") == "Fight"; });
    PlayUntil("GameResultDlg");
    EXPECT_EQ(StateOf("gameState"), "Victory");
    Wait(3);
    Collect();
    EXPECT_GT(Owned(kGoldPropId), goldBeforeTraining);

    const auto holdings = [&] {
        int sum = 0;
        for (const auto& [id, count] : Wallet()) sum += std::stoi(count);
        return sum;
    };
    const int held = holdings();
    TapWhenReady("Toggle_Store");
    Wait(1.2);
    if (!Try("tap WoodenChest/btn_freeGet").At("ok").AsBool()) {
        TapWhenReady("WoodenChest/btn_adGet");
        CloseAdvert();
    }
    TapWhenReady("OnOpenBtnClick");
    Wait(2.1);
    TapWhenReady("OnOpenBtnClick");
    EXPECT_GT(holdings(), held);
    TapWhenReady("Toggle_Fight");
    WaitUntil([&] { return State().At("dialogs").items.empty(); });

    // A relaunch finds the progress as it was left, but for the times of entering and leaving the game.
    const std::string progress = WithoutTimes(Record());
    const int energyLeft = Owned(kEnergyPropId);
    const std::pair<int, int> start = Middle("btn_StartGame");
    LaunchProcess();
    WaitUntil([&] { return StateOf("layer") == "MainLayer"; }, 30);
    EXPECT_EQ(WithoutTimes(Record()), progress);
    EXPECT_TRUE(Shows("3.Windy Ruins"));
    Quit();

    // So does the real window, whose start button is clicked through the display; stopping it mid-run keeps all but
    // the energy that the run took.
    RealWindow window;
    window.Start({"--data-dir", options.dataFolder, "--verbose"});
    ASSERT_TRUE(window.ReadUntil("first frame shown"));
    EXPECT_TRUE(window.ClickUntil(start.first, start.second, "kx_start_play"));
    EXPECT_EQ(window.Terminate(SIGTERM), 0);
    const Node saved =
        engine::ParseJson(engine::ParseJson(ReadFile(options.dataFolder / "preferences.json")).At("AppData").text);
    for (const char* kept : {"weaponDatas", "talentData", "talentTouchNum", "list_chapterLevelInfo", "trainData"}) {
        EXPECT_EQ(engine::WriteJson(saved.At(kept)), engine::WriteJson(engine::ParseJson(progress).At(kept))) << kept;
    }
    const auto& wallet = saved.At("list_propDataNum").items;
    const auto stored =
        std::ranges::find_if(wallet, [](const Node& prop) { return prop.At("id").AsInt() == kEnergyPropId; });
    ASSERT_NE(stored, wallet.end());
    EXPECT_EQ(stored->At("num").AsInt(), energyLeft - 5);
}

}  // namespace
}  // namespace Quorvan
