#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <thread>
#include <vector>

#include "engine/assets/node.h"
#include "engine/core/date_time.h"
#include "engine/core/math.h"

namespace engine {

class Content;
class DataFolderLock;
class Input;
class Preferences;
class Screen;
class ServiceLog;
class World;

struct EngineOptions {
    std::vector<std::filesystem::path> contentFolders;  ///< Searched in order.
    std::filesystem::path generatedFolder;              ///< What the build makes from content: the streaming assets.
    std::filesystem::path dataFolder;
    std::filesystem::path settingsFile;  ///< Laid over the content's `settings.yaml`; may be empty.
    Vec2Int windowSize{540, 960};
    std::uint64_t seed = 1;
    std::optional<DateTime> virtualClock;  ///< When set, the wall clock starts here and follows the frames.
    bool useSoundDevice = false;
    bool openPages = false;  ///< Otherwise a page address is only reported to the `ServiceLog`.
};

/// Everything under the game, for one launch. Only one exists at a time, so its parts offer a static `Get`.
class Engine {
public:
    /// Throws before anything is read or written when another process is using the data folder.
    explicit Engine(EngineOptions options);
    Engine(const Engine&) = delete;
    ~Engine();

    static Engine& Get();

    /// Whether the caller runs on the thread that made the engine, the only one that may touch its worlds.
    bool IsMainThread() const { return std::this_thread::get_id() == mainThread; }

    const EngineOptions& Options() const { return options; }
    const Node& Settings() const { return settings; }  ///< `settings.yaml`, with the settings file merged over it.

    World& MainWorld() { return *mainWorld; }
    World* Overlay() { return overlay.get(); }
    World& TopWorld() { return overlay ? *overlay : *mainWorld; }

    /// Suspends the main world from the end of this frame, under a new, empty world; fill it inside a `World::Scope`.
    /// The main world hears a pause, and a resume when the overlay has closed. While one is open, this returns it.
    World& OpenOverlay();
    /// Takes effect at the end of the frame.
    void CloseOverlay();

    /// One frame of the top world, without drawing.
    void RunFrame(float realSeconds);
    int FrameCount() const { return frameCount; }

    /// The next frame passes it on. Losing focus releases every finger and key.
    void SetFocus(bool focused);
    int TargetFrameRate() const { return targetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond) { targetFrameRate = framesPerSecond; }

    void RequestQuit() { quitRequested = true; }
    bool QuitRequested() const { return quitRequested; }
    /// For content so broken that nothing can go on: logs the error and asks for a quit with a failing exit code.
    void Fail(std::string_view problem);
    bool HasFailed() const { return failed; }
    /// Runs the `OnQuit` hooks.
    void Quit();

    DateTime WallClock() const;
    void ShiftWallClock(double seconds) { wallClockShift += seconds; }

private:
    friend class Content;
    friend class Input;
    friend class Preferences;
    friend class Screen;
    friend class ServiceLog;

    /// Publishes the engine before its other members are made, and withdraws it after they are gone.
    struct Registration {
        explicit Registration(Engine& engine);
        ~Registration();
    };

    void DeliverFocus();
    void SettleOverlay();

    Registration registration;
    std::thread::id mainThread = std::this_thread::get_id();
    EngineOptions options;
    std::unique_ptr<DataFolderLock> dataFolderLock;  ///< Held for the engine's life, which is the launch's.
    std::unique_ptr<Content> content;
    std::unique_ptr<Preferences> preferences;
    std::unique_ptr<Input> input;
    std::unique_ptr<Screen> screen;
    std::unique_ptr<ServiceLog> serviceLog;
    Node settings;
    std::unique_ptr<World> mainWorld;
    std::unique_ptr<World> overlay;

    std::vector<bool> focusChanges;
    std::set<int> fingersAtSuspension;
    double wallClockShift = 0;
    int frameCount = 0;
    int targetFrameRate = 60;
    bool suspended = false;
    bool overlayClosing = false;
    bool quitRequested = false;
    bool failed = false;
};

}  // namespace engine
