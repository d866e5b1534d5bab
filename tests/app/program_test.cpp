#include <gmock/gmock.h>

#include <csignal>

#include "engine/assets/json.h"
#include "support/child_process.h"
#include "support/logged_test.h"
#include "support/real_window.h"

namespace {

using engine::Node;
using testing::ElementsAre;
using testing::HasSubstr;

/// The real `tumbo`, as a user starts it.
class Program : public LoggedTest {
protected:
    std::vector<std::string> Command(std::vector<std::string> arguments) const {
        arguments.insert(arguments.begin(), {ChildProcess::Program("tumbo"), "--data-dir", Scratch() / "data"});
        return arguments;
    }
};

TEST_F(Program, WhatStopsALaunchIsSaidInOneLine) {
    const RealWindow window;
    const std::vector<std::string>& withDisplay = window.Environment();
    const std::vector<std::string> withoutDisplay{"--unset=DISPLAY", "--unset=WAYLAND_DISPLAY",
                                                  "ASAN_OPTIONS=detect_leaks=0"};
    const std::string broken =
        WriteFile("broken/scenes/Splash.yaml", "objects:\n  - {Nonsense: {}}").parent_path().parent_path();

    const std::tuple<std::vector<std::string>, std::vector<std::string>, std::string> cases[] = {
        {{"--frobnicate"}, withDisplay, "--frobnicate"},
        {{"--scene", "Nowhere"}, withoutDisplay, "Arena, "},
        {{"--content", broken}, withDisplay, "scenes/Splash.yaml:2"},
        {{}, withoutDisplay, "display"},
    };
    for (const auto& [arguments, environment, complaint] : cases) {
        ChildProcess game(Command(arguments), environment, true);
        EXPECT_THAT(game.ReadAllLines(), ElementsAre(HasSubstr(complaint)));
        EXPECT_GT(game.Wait(), 0) << complaint;
    }
}

TEST_F(Program, TheWindowTakesRealInputAndSavesOnSigterm) {
    RealWindow window;
    window.Start({"--data-dir", Scratch() / "data", "--scene", "Game_Zorbit", "--skip-tutorial", "--verbose"});
    ASSERT_TRUE(window.ReadUntil("first frame shown"));

    // The driver knows where the start button is; the click itself comes through the X server.
    ChildProcess driver({ChildProcess::Program("tumbo-drive"), "--data-dir", Scratch() / "other", "--scene",
                         "Game_Zorbit", "--skip-tutorial"});
    driver.WriteLine("step 30\nwidgets");
    driver.ReadLine();
    const Node widgets = engine::ParseJson(driver.ReadLine().value()).At("widgets");
    const auto start = std::ranges::find_if(
        widgets.items, [](const Node& w) { return w.At("path").text.ends_with("/btn_StartGame"); });
    ASSERT_NE(start, widgets.items.end());
    const std::vector<Node>& rect = start->At("rect").items;
    EXPECT_TRUE(window.ClickUntil(rect[0].AsInt() + rect[2].AsInt() / 2, rect[1].AsInt() + rect[3].AsInt() / 2,
                                  "kx_start_play"));

    EXPECT_EQ(window.Terminate(SIGTERM), 0);
    EXPECT_THAT(ReadFile(Scratch() / "data/preferences.json"), HasSubstr("AppData"));
}

TEST_F(Program, EveryWayOfAskingItToStopSaves) {
    for (const int signal : {SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal);
        std::filesystem::remove_all(Scratch() / "data");
        RealWindow window;
        window.Start({"--data-dir", Scratch() / "data", "--scene", "Game_Zorbit", "--skip-tutorial", "--verbose"});
        ASSERT_TRUE(window.ReadUntil("first frame shown"));
        EXPECT_EQ(window.Terminate(signal), 0);
        EXPECT_THAT(ReadFile(Scratch() / "data/preferences.json"), HasSubstr("AppData"));
    }
}

}  // namespace
