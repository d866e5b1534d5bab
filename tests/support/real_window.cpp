#include "support/real_window.h"

#include <gmock/gmock.h>

#include <csignal>
#include <thread>

RealWindow::RealWindow() {
    server.emplace(
        std::vector<std::string>{"Xvfb", "-displayfd", "1", "-screen", "0", "540x960x24", "-nolisten", "tcp"});
    // The GL driver keeps memory to the end, and there is no sound device of that name.
    environment = {"DISPLAY=:" + server->ReadLine().value(), "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=none",
                   "ASAN_OPTIONS=detect_leaks=0"};
}

RealWindow::~RealWindow() {
    game.reset();
    server->Signal(SIGTERM);
    server->Wait();
}

void RealWindow::Start(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), ChildProcess::Program("tumbo"));
    game.emplace(std::move(arguments), environment, true);
}

bool RealWindow::ReadUntil(std::string_view wanted) {
    for (std::optional<std::string> line; (line = game->ReadLine());) {
        EXPECT_THAT(*line, testing::Not(testing::StartsWith("error")));
        if (line->find(wanted) != std::string::npos) return true;
    }
    return false;
}

bool RealWindow::ClickUntil(int x, int y, std::string_view wanted) {
    // A window that has only just been focused may drop a click, and later ones land on nothing. If the game never
    // answers, stopping it ends the reading.
    std::jthread clicker([&](const std::stop_token& stop) {
        for (int i = 0; i < 60 && !stop.stop_requested(); ++i) {
            ChildProcess({"xdotool", "mousemove", std::to_string(x), std::to_string(y), "sleep", "0.5", "click", "1"},
                         environment)
                .Wait();
        }
        if (!stop.stop_requested()) game->Signal(SIGTERM);
    });
    const bool heard = ReadUntil(wanted);
    clicker.request_stop();
    return heard;
}

int RealWindow::Terminate(int signal) {
    game->Signal(signal);
    ReadUntil("the end of the log");
    return game->Wait();
}
