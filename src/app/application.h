#pragma once

#include "app/command_line.h"
#include "engine/engine.h"

namespace Quorvan {

/// The engine's folders and files for a launch. The clock, seed and devices are left for the caller to choose.
engine::EngineOptions EngineOptionsFor(const LaunchOptions& launch);

/// Applies the developer switches and loads the first scene into the running engine. Throws when it cannot.
void StartGame(const LaunchOptions& launch);

/// The whole of the `tumbo` program; returns its exit code.
int RunInWindow(int argc, char** argv);

}  // namespace Quorvan
