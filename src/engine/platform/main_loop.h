#pragma once

namespace engine {

class Display;

/// While one exists, SIGINT, SIGTERM and SIGHUP ask for an orderly quit instead of ending the process.
class QuitSignals {
public:
    QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    ~QuitSignals();

    static bool Received();
};

/// Runs and draws frames in real time, at the engine's target rate, until a quit is asked for; then quits the engine.
void RunUntilQuit(Display& display);

}  // namespace engine
