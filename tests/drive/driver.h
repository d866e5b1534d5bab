#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "engine/core/log.h"
#include "engine/engine.h"

namespace engine {
class Display;
}

namespace drive {

class Arguments;
class Player;

struct DriveOptions : Quorvan::LaunchOptions {
    std::uint64_t seed = 1;
    std::string now = "2030-01-01 12:00:00";
    engine::Vec2Int size{540, 960};
    int framesPerSecond = 60;
    std::vector<std::filesystem::path> extraContent;  ///< Searched before the game's own.
    engine::Log::Listener logListener;                ///< Hears every line too.
};

/// One launch of the real game under a script's control, on a virtual clock. docs/driver.md lists the commands.
class Driver {
public:
    /// Throws when the game cannot start.
    explicit Driver(const DriveOptions& options);
    Driver(const Driver&) = delete;
    ~Driver();

    /// Runs one line and returns its answer, a map with "ok".
    engine::Node Execute(const std::string& line);

    bool HasQuit() const { return hasQuit; }

private:
    using Node = engine::Node;

    /// Collects the log from before the engine starts until after it has stopped.
    class LogTap {
    public:
        explicit LogTap(engine::Log::Listener next);
        LogTap(const LogTap&) = delete;
        ~LogTap();

        Node TakeLines();
        int ErrorCount();

    private:
        engine::Log::Listener next;
        std::mutex mutex;
        struct Line {
            engine::LogLevel level;
            std::string text;
            std::string context;
        };
        std::vector<Line> lines;
        int errorCount = 0;
    };

    void RunFrames(long long count);

    void Step(Arguments& arguments, Node& answer);
    void Wait(Arguments& arguments, Node& answer);
    void Tap(Arguments& arguments, Node& answer);
    void Play(Arguments& arguments, Node& answer);
    void Door(Arguments& arguments, Node& answer);
    void Save(Arguments& arguments, Node& answer);
    void Widgets(Arguments& arguments, Node& answer);
    void Touch(Arguments& arguments, Node& answer);
    void Key(Arguments& arguments, Node& answer);
    void Type(Arguments& arguments, Node& answer);
    void Focus(Arguments& arguments, Node& answer);
    void Clock(Arguments& arguments, Node& answer);
    void State(Arguments& arguments, Node& answer);
    void LogLines(Arguments& arguments, Node& answer);
    void Services(Arguments& arguments, Node& answer);
    void Shot(Arguments& arguments, Node& answer);
    void Quit(Arguments& arguments, Node& answer);

    float frameSeconds;
    LogTap log;
    std::vector<Node> serviceCalls;
    engine::Engine engine;
    std::unique_ptr<engine::Display> display;
    std::unique_ptr<Player> player;
    bool hasQuit = false;
};

}  // namespace drive
