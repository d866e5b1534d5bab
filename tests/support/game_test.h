#pragma once

#include <functional>
#include <memory>

#include "drive/driver.h"
#include "foundation/game.h"
#include "support/child_process.h"
#include "support/logged_test.h"

/// A test of the real game, with its real content, through the driver's commands. Every launch of one test shares a
/// data folder. A command that fails, or a wait that runs out, ends the test.
class GameTest : public LoggedTest {
protected:
    using Node = engine::Node;

    /// For the next launch. As it starts out: the game scene, with the tutorial skipped.
    drive::DriveOptions options;

    GameTest();
    ~GameTest() override;

    /// Launches inside this process, so that the test can reach the game's objects. The game's statics allow that only
    /// once per process, so run such tests through ctest or with a filter that picks one.
    void Launch();
    void Launch(const std::string& scene);

    /// Launches a `tumbo-drive` process, as often as needed. Either kind of launch first quits a running one.
    void LaunchProcess();
    void Quit();

    /// Adds or replaces a content file, for launches inside this process.
    void AddContent(const std::string& path, std::string_view text) const { WriteFile("content/" + path, text); }

    Node Try(const std::string& command);
    Node Do(const std::string& command);

    void Step(int frames = 1) { Do("step " + std::to_string(frames)); }
    void Wait(double seconds) { Do("wait " + std::to_string(seconds)); }
    void Tap(const std::string& name) { Do("tap " + name); }
    Node State() { return Do("state"); }

    /// Steps until `condition` holds.
    void WaitUntil(const std::function<bool()>& condition, double seconds = 10);
    /// Steps until a tap on the widget would work, and taps it.
    void TapWhenReady(const std::string& name, double seconds = 10);

    bool HasDialog(const std::string& name);
    /// Whether some visible text contains `part`.
    bool Shows(const std::string& part);

private:
    void CollectProcessLog();

    std::unique_ptr<drive::Driver> driver;
    std::unique_ptr<ChildProcess> process;
};
