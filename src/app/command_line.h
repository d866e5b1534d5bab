#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Quorvan {

/// How one launch differs from the default.
struct LaunchOptions {
    std::filesystem::path dataFolder;     ///< Empty for the user's own.
    std::filesystem::path settingsFile;   ///< Empty for none.
    std::filesystem::path contentFolder;  ///< Empty for the one beside the program.
    std::string scene = "Splash";
    bool dev = false;
    bool skipTutorial = false;
    bool verbose = false;
};

/// An option with a value that a program takes besides the game's own.
struct ExtraOption {
    std::string flag;
    std::string help;
    std::string* value;
};

/// Fills `options`. Returns an exit code when the program should stop instead: after `--help`, `--version`, or one line
/// about a bad option.
std::optional<int> ParseCommandLine(int argc, char** argv, LaunchOptions& options,
                                    const std::vector<ExtraOption>& extras = {});

}  // namespace Quorvan
