/*
 * Turns launch options into a running game. `RunInWindow` parses the command line, builds the
 * engine, checks the launch, opens the window, starts the first scene and runs the main loop until
 * it quits. `StartGame` can also be called by other programs that have built an engine of their
 * own, so it repeats the check. It needs that engine to exist already.
 */
#include "app/application.h"

#include <fmt/format.h>

#include <random>

#include "data/game_setting.h"
#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "engine/platform/display.h"
#include "engine/platform/main_loop.h"
#include "engine/scene/scenes.h"
#include "foundation/state/global_proparty.h"
#include "services/settings.h"

namespace Quorvan {

EngineOptions EngineOptionsFor(const LaunchOptions& launch) {
    // One level above the program's folder: a program in `/opt/tumbo/bin` finds its content in
    // `/opt/tumbo/content`.
    const std::filesystem::path install = Device::ProgramFolder().parent_path();
    return {.contentFolders = {launch.contentFolder.empty() ? install / "content" : launch.contentFolder},
            .generatedFolder = install / "generated",
            .dataFolder = launch.dataFolder.empty() ? Device::UserDataFolder("tumbo") : launch.dataFolder,
            .settingsFile = launch.settingsFile};
}

void CheckLaunch(const LaunchOptions& launch) {
    Settings::Get();  // A mistake in them stops the launch here, not when a service first looks.
    const std::vector<std::string> scenes = Scenes::Names();
    if (std::ranges::count(scenes, launch.scene) == 0) {
        throw std::runtime_error(
            fmt::format("there is no scene '{}'; the scenes are: {}", launch.scene, fmt::join(scenes, ", ")));
    }
}

void StartGame(const LaunchOptions& launch) {
    CheckLaunch(launch);

    if (launch.dev || launch.skipTutorial) {
        GameSetting& switches = GlobalProparty::GameSetting();
        // Either option turns this on, while the two below follow their own option. `|=` keeps a
        // switch that was already on.
        switches.isDev = true;
        switches.isOpenGM |= launch.dev;
        switches.isPassGuide |= launch.skipTutorial;
    }
    // Last, so that the scene already finds the switches set.
    Scenes::Load(launch.scene);
}

int RunInWindow(int argc, char** argv) {
    LaunchOptions launch;
    // A value means the program is done, as after `--help`; nothing has been started yet.
    if (const std::optional<int> exitCode = ParseCommandLine(argc, argv, launch)) return *exitCode;
    Log::SetVerbose(launch.verbose);

    try {
        const QuitSignals signals;
        EngineOptions options = EngineOptionsFor(launch);
        // A fresh seed for each launch; callers that leave it alone get the engine's default.
        options.seed = std::random_device()();
        options.useSoundDevice = true;
        options.openPages = true;
        Engine engine(options);
        CheckLaunch(launch);  // Before the window, so that a mistake is told even where there is no display.
        // Declared after the engine, so it is destroyed before it.
        const std::unique_ptr<Display> window = Display::OpenWindow("Tumbo", options.windowSize);
        StartGame(launch);
        RunUntilQuit(*window);
        return engine.HasFailed() ? EXIT_FAILURE : EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        Log::Error("{}", failure.what());
        return EXIT_FAILURE;
    }
}

}  // namespace Quorvan
