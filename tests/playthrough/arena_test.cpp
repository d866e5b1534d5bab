/*
 * Lets the built-in player fight in the Arena scene, once in each of three fight modes, and checks
 * that a seed alone decides how a game unfolds.
 */
#include "data/app_data.h"
#include "engine/assets/json.h"
#include "foundation/state/game_manager.h"
#include "support/game_test.h"

namespace Quorvan {
namespace {

class Arena : public GameTest, public testing::WithParamInterface<int> {};

TEST_P(Arena, TheBuiltInPlayerClearsItAndTakesADoor) {
    options.settingsFile = WriteFile("settings.yaml", "adverts: {fill: false}");
    Launch("Arena");
    WaitUntil(GameManager::IsGameFight);
    AppData::Instance().fightMode = static_cast<FightMode>(GetParam());
    Do("play 120");
    EXPECT_TRUE(HasDialog("ThreeChooseOneDlg")) << WriteJson(State());
}

INSTANTIATE_TEST_SUITE_P(FightModes, Arena, testing::Range(0, 3), testing::PrintToStringParamName());

using Replay = GameTest;

TEST_F(Replay, TheSameSeedAndInputsGiveTheSameGameWhetherOrNotItIsDrawn) {
    const auto play = [this](std::uint64_t seed, bool draw) {
        options.scene = "Arena";
        options.seed = seed;
        LaunchProcess();
        Do("play 8");
        // Taken halfway, so that any effect of drawing would show in the second stretch of play.
        if (draw) Do("shot " + (Scratch() / "frame.png").string());
        Do("play 8");
        std::string state = WriteJson(State());
        Quit();
        // Otherwise the next run would start from this one's saved data.
        std::filesystem::remove_all(options.dataFolder);
        return state;
    };
    const std::string first = play(7, false);
    EXPECT_EQ(play(7, true), first);
    // Guards the check above, which would also pass if the state ignored the seed.
    EXPECT_NE(play(8, false), first);
}

}  // namespace
}  // namespace Quorvan
