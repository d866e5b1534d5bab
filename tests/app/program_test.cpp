#include <gmock/gmock.h>

#include <csignal>
#include <thread>

#include "engine/assets/json.h"
#include "support/child_process.h"
#include "support/logged_test.h"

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

    /// A display of this test's own; returns the environment that leads to it.
    std::vector<std::string> StartDisplay() {
        server.emplace(
            std::vector<std::string>{"Xvfb", "-displayfd", "1", "-screen", "0", "540x960x24", "-nolisten", "tcp"});
        // The GL driver keeps memory to the end, and there is no sound device of that name.
        return {"DISPLAY=:" + server->ReadLine().value(), "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=none",
                "ASAN_OPTIONS=detect_leaks=0"};
    }

    void TearDown() override {
        if (!server) return;
        server->Signal(SIGTERM);
        server->Wait();
    }

private:
    std::optional<ChildProcess> server;
};

TEST_F(Program, WhatStopsALaunchIsSaidInOneLine) {
    const std::vector<std::string> withDisplay = StartDisplay();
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
    const std::vector<std::string> display = StartDisplay();
    ChildProcess game(Command({"--scene", "Game_Zorbit", "--skip-tutorial", "--verbose"}), display, true);
    const auto readUntil = [&](std::string_view wanted) {
        for (std::optional<std::string> line; (line = game.ReadLine());) {
            EXPECT_THAT(*line, testing::Not(testing::StartsWith("error")));
            if (line->find(wanted) != std::string::npos) return true;
        }
        return false;
    };
    ASSERT_TRUE(readUntil("first frame shown"));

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
    const auto middle = [&](int axis) { return std::to_string(rect[axis].AsInt() + rect[axis + 2].AsInt() / 2); };

    // A window that has only just been focused may drop a click, and later ones land on nothing.
    std::jthread clicker([&](const std::stop_token& stop) {
        for (int i = 0; i < 60 && !stop.stop_requested(); ++i) {
            ChildProcess({"xdotool", "mousemove", middle(0), middle(1), "sleep", "0.5", "click", "1"}, display).Wait();
        }
        game.Signal(SIGTERM);
    });
    EXPECT_TRUE(readUntil("kx_start_play"));
    clicker.request_stop();
    clicker.join();

    readUntil("the end of the log");
    EXPECT_EQ(game.Wait(), 0);
    EXPECT_THAT(ReadFile(Scratch() / "data/preferences.json"), HasSubstr("AppData"));
}

}  // namespace
