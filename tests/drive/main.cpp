/*
 * Plays a game from standard input: it executes each line that is not blank and writes the answer
 * as JSON, until a command quits, a signal arrives or the input ends. Numeric options arrive as
 * text and are checked inside the try block in main, so a bad value is logged and ends in a
 * failing exit code.
 */
#include <charconv>
#include <iostream>

#include "drive/driver.h"
#include "engine/assets/json.h"
#include "engine/platform/main_loop.h"

namespace {

// The whole text must be used up: "60" passes, while "60x", an empty text or a number too large
// for the type throws.
template <class Number>
Number ReadNumber(std::string_view text, Number least, std::string_view flag) {
    Number value{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    if (error != std::errc() || end != text.end() || value < least) {
        throw std::runtime_error(
            fmt::format("{}: expected a whole number of {} or more, found '{}'", flag, least, text));
    }
    return value;
}

engine::Vec2Int ReadSize(std::string_view text) {
    // Splits at the first x: "540x960" gives 540 and 960, while "540x960x2" fails because "960x2"
    // is no number.
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos) throw std::runtime_error("--size: expected WIDTHxHEIGHT");
    return {ReadNumber(text.substr(0, cross), 1, "--size"), ReadNumber(text.substr(cross + 1), 1, "--size")};
}

int Serve(const drive::DriveOptions& options) {
    const engine::QuitSignals signals;
    drive::Driver driver(options);
    std::string line;
    // Quitting is tested before reading, so that no further line is waited for once the game has
    // quit.
    while (!driver.HasQuit() && !engine::QuitSignals::Received() && std::getline(std::cin, line)) {
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        // The flush matters: a script on a pipe may wait for this answer before it sends the next
        // command.
        std::cout << engine::WriteJson(driver.Execute(line)) << std::endl;
    }
    if (!driver.HasQuit()) driver.Execute("quit");
    return engine::Engine::Get().HasFailed() ? EXIT_FAILURE : EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    drive::DriveOptions options;
    std::string seed = "1", size = "540x960", rate = "60";
    const std::vector<Quorvan::ExtraOption> extras{{"--seed", "The random seed", &seed},
                                                   {"--now", "The wall clock at launch", &options.now},
                                                   {"--size", "The window's size in pixels", &size},
                                                   {"--fps", "Frames a second", &rate}};
    if (const std::optional<int> exitCode = Quorvan::ParseCommandLine(argc, argv, options, extras)) return *exitCode;
    engine::Log::SetVerbose(options.verbose);

    try {
        options.seed = ReadNumber<std::uint64_t>(seed, 0, "--seed");
        options.size = ReadSize(size);
        options.framesPerSecond = ReadNumber(rate, 1, "--fps");
        return Serve(options);
    } catch (const std::exception& failure) {
        engine::Log::Error("{}", failure.what());
        return EXIT_FAILURE;
    }
}
