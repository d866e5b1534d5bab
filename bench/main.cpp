// Measures the game against its budgets. Each measurement is a launch, so the program runs itself once for each.

#include <unistd.h>

#include <chrono>
#include <csignal>

#include "engine/assets/json.h"
#include "engine/core/log.h"
#include "measurements.h"
#include "support/child_process.h"

namespace bench {
namespace {

namespace fs = std::filesystem;
using namespace engine;

// Enemies in the busy fight; the `crowd` part takes ten times as many, 300.
constexpr int kCrowd = 30;
constexpr int kRuns = 50;
constexpr int kWarmUpRuns = 10;  // Pools, caches and the allocator settle in these.
constexpr const char* kSoftwareGl = "LIBGL_ALWAYS_SOFTWARE=1";

struct Budget {
    const char* key;
    double limit;
};

// `Report` prints the rows in this order and looks each key up with `at`, so a row whose key no
// measurement returns ends the report with an exception.
constexpr Budget kBudgets[] = {{"sim_ms_p50", 0.4},  {"sim_ms_p99", 1.5},       {"sim_growth_10x", 12},
                               {"frame_ms_p99", 10}, {"draw_calls", 40},        {"scene_load_ms", 300},
                               {"room_load_ms", 16}, {"first_frame_ms", 400},   {"peak_rss_mb", 180},
                               {"hitch_ms", 33},     {"runs_rss_growth_mb", 1}, {"runs_object_growth", 0}};

// Runs in the child. The names have to match those `Report` passes; an unknown one throws, which
// `main` turns into a failing exit code.
Figures Measure(const std::string& part, const fs::path& dataFolder) {
    if (part == "loading") return MeasureLoading(dataFolder);
    if (part == "simulation") return MeasureSimulation(dataFolder, kCrowd);
    if (part == "crowd") return MeasureSimulation(dataFolder, kCrowd * 10);
    if (part == "drawing") return MeasureDrawing(dataFolder, kCrowd);
    if (part == "hitch") return MeasureHitch(dataFolder);
    if (part == "runs") return MeasureRuns(dataFolder, kRuns, kWarmUpRuns);
    throw std::runtime_error("there is no measurement '" + part + "'");
}

// The parent's side of `--measure`. The child prints its figures as one line of JSON at the end,
// so the last line is parsed and whatever came before it is ignored. Each part has its own data
// folder, so none starts from the progress another saved.
Figures MeasureInChild(const std::string& part, const fs::path& dataFolder) {
    ChildProcess child({ChildProcess::Program("tumbo-bench"), "--measure", part, dataFolder / part}, {kSoftwareGl});
    const std::vector<std::string> lines = child.ReadAllLines();
    if (child.Wait() != 0 || lines.empty()) throw std::runtime_error("the measurement '" + part + "' failed");
    Figures figures;
    FromJson(lines.back(), figures);
    return figures;
}

/// The middle one of three launches of the real program.
double MeasureFirstFrame(const fs::path& dataFolder) {
    std::array<double, 3> launches{};
    for (double& time : launches) {
        const auto start = std::chrono::steady_clock::now();
        ChildProcess game({ChildProcess::Program("tumbo"), "--verbose", "--data-dir", dataFolder / "launch"},
                          {kSoftwareGl, "SDL_AUDIODRIVER=dummy"}, true);
        // An empty `line` differs from the text, so at least one line is read. The text must match
        // the game's log line exactly, and `--verbose` is passed because it is a debug line.
        for (std::optional<std::string> line; line != "debug: first frame shown";) {
            if (!(line = game.ReadLine())) throw std::runtime_error("the game showed no frame");
        }
        time = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    std::ranges::sort(launches);
    return launches[1];
}

void Report(bool asJson) {
    // The process id keeps two benchmarks that run at once apart.
    const fs::path dataFolder = fs::temp_directory_path() / fmt::format("tumbo-bench-{}", getpid());
    Figures figures;
    for (const char* part : {"loading", "simulation", "drawing", "hitch", "runs"})
        figures.merge(MeasureInChild(part, dataFolder));
    // `crowd` returns the same keys as `simulation`, so its figures are not merged but only
    // divided: 0.2 ms with 30 enemies and 1.8 ms with 300 give a growth of 9.
    figures["sim_growth_10x"] = MeasureInChild("crowd", dataFolder).at("sim_ms_p50") / figures.at("sim_ms_p50");
    figures["first_frame_ms"] = MeasureFirstFrame(dataFolder);
    fs::remove_all(dataFolder);

    Node json;
    fmt::print("{:<20}{:>10}{:>10}\n", "", "measured", "budget");
    for (const auto& [key, limit] : kBudgets) {
        // Rounded before the comparison, so that the mark agrees with the printed figure: 0.4004
        // becomes 0.4 and is within a limit of 0.4, while 0.4006 becomes 0.401 and is over.
        const double figure = std::round(figures.at(key) * 1000) / 1000;
        fmt::print("{:<20}{:>10.3f}{:>10}{}\n", key, figure, limit, figure > limit ? "  over" : "");
        json.Set(key, Encode(figure));
    }
    if (asJson) fmt::print("{}\n", WriteJson(json));
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    try {
        if (arguments.size() == 3 && arguments[0] == "--measure") {
            fmt::print("{}\n", engine::ToJson(bench::Measure(arguments[1], arguments[2])));
        } else if (arguments.empty() || arguments == std::vector<std::string>{"--json"}) {
            // The arguments are either none or just `--json` here, so having any means JSON.
            bench::Report(!arguments.empty());
        } else {
            throw std::runtime_error("usage: tumbo-bench [--json]");
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        engine::Log::Error("{}", failure.what());
        return EXIT_FAILURE;
    }
}
