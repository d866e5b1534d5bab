#pragma once

#include "app/command_line.h"
#include "engine/engine.h"

namespace Quorvan {

/// The engine's folders and files for a launch. The clock, seed and devices are left for the caller to choose.
engine::EngineOptions EngineOptionsFor(const LaunchOptions& launch);

/// Throws, naming what is wrong, when the settings cannot be read or the first scene does not exist.
void CheckLaunch(const LaunchOptions& launch);

/// Checks the launch, applies the developer switches and loads the first scene into the running engine. Throws when it
/// cannot.
void StartGame(const LaunchOptions& launch);

/// The whole of the `tumbo` program; returns its exit code.
int RunInWindow(int argc, char** argv);

}  // namespace Quorvan
