/*
 * Translates command-line arguments into `LaunchOptions` with CLI11. Options write straight into
 * the caller's struct, so its defaults stay wherever an option is not given.
 */
#include "app/command_line.h"

#include <CLI/CLI.hpp>

#include "engine/core/log.h"

#include "foundation/product.h"

namespace Quorvan {

std::optional<int> ParseCommandLine(int argc, char** argv, LaunchOptions& options,
                                    const std::vector<ExtraOption>& extras) {
    CLI::App app("Tumbo: hop left, hop right, and let him do the fighting.");
    app.set_version_flag("--version", kProductName + " " + ProductVersion());
    app.add_option("--data-dir", options.dataFolder, "Where progress is kept")->type_name("DIR");
    // A missing file is refused while parsing. `--data-dir` has no such check, so it may name a
    // folder that does not exist yet.
    app.add_option("--settings", options.settingsFile, "A file laid over settings.yaml")->check(CLI::ExistingFile);
    app.add_option("--content", options.contentFolder, "The content folder")->check(CLI::ExistingDirectory);
    app.add_option("--scene", options.scene, "The scene to start in")->type_name("NAME");
    app.add_flag("--dev", options.dev, "Show the developer panel's button");
    app.add_flag("--skip-tutorial", options.skipTutorial, "Start with the tutorial done");
    app.add_flag("--verbose", options.verbose, "Log debug lines too");
    // Each `value` must stay valid until parsing ends; what it holds now is shown as the default
    // in the help.
    for (const ExtraOption& extra : extras) app.add_option(extra.flag, *extra.value, extra.help)->capture_default_str();

    try {
        app.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::Success& request) {
        // `--help` and `--version` arrive as `Success`, which derives from `ParseError` and so has
        // to be caught first.
        return app.exit(request);
    } catch (const CLI::ParseError& error) {
        engine::Log::Error("{} (see --help)", error.what());
        return 2;
    }
}

}  // namespace Quorvan
