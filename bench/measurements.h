#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace bench {

using Figures = std::map<std::string, double>;

// Each of these launches the game, which a process can do only once.

/// `scene_load_ms`, and `room_load_ms` of the campaign's median room when read for the first time.
Figures MeasureLoading(const std::filesystem::path& dataFolder);

/// `sim_ms_p50` and `sim_ms_p99` of the busy fight, without drawing.
Figures MeasureSimulation(const std::filesystem::path& dataFolder, int enemies);

/// `frame_ms_p99`, `draw_calls` and `peak_rss_mb` of the busy fight in a window.
Figures MeasureDrawing(const std::filesystem::path& dataFolder, int enemies);

/// `hitch_ms`: the longest frame in a window, with drawing, from the end of a room's fade to its clear, over the
/// arena and a room of each of four chapters.
Figures MeasureHitch(const std::filesystem::path& dataFolder);

/// `runs_rss_growth_mb` and `runs_object_growth`: what fifty runs from the main menu leave behind beyond the first ten,
/// in resident memory and in live objects outside the pools.
Figures MeasureRuns(const std::filesystem::path& dataFolder, int runs, int warmUpRuns);

}  // namespace bench
