#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/child_process.h"

/// The real `tumbo`, as a user starts it, in a window on an X display of this test's own, clicked through the X
/// server. Any error line the game prints fails the test.
class RealWindow {
public:
    /// Starts a display of the game's default window size.
    RealWindow();
    RealWindow(const RealWindow&) = delete;
    /// Kills the game if it still runs, then stops the display.
    ~RealWindow();

    /// The environment that leads a program to this display, with no sound device.
    const std::vector<std::string>& Environment() const { return environment; }

    /// Starts `tumbo` with these arguments, its standard error merged into the lines it prints.
    void Start(std::vector<std::string> arguments);
    /// Reads the game's lines until one contains `wanted`; false if the game ended first.
    bool ReadUntil(std::string_view wanted);
    /// Clicks at that window point every half second until the game prints `wanted`; false if it never did.
    bool ClickUntil(int x, int y, std::string_view wanted);
    /// Asks the game to stop, as a desktop, a terminal or Ctrl+C does, reads the rest of what it prints and returns its
    /// exit code.
    int Terminate(int signal);

private:
    std::vector<std::string> environment;
    std::optional<ChildProcess> server;
    std::optional<ChildProcess> game;
};
