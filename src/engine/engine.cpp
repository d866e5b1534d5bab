/*
 * Brings up the parts under the game, runs its frames and takes the parts down again. Up to two
 * worlds exist, the main one and an overlay, and a frame runs whichever is on top. Closing the
 * overlay and changing focus are requests, held in fields and carried out at fixed points of
 * RunFrame, so that an overlay isn't destroyed in the middle of its own frame.
 */
#include "engine/engine.h"

#include <fstream>
#include <sstream>
#include <utility>

#include "engine/assets/content.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/platform/data_folder_lock.h"
#include "engine/platform/input.h"
#include "engine/platform/preferences.h"
#include "engine/platform/screen.h"
#include "engine/platform/service_log.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

Engine* theEngine = nullptr;

Node ReadSettings(Content& content, const std::filesystem::path& overlay) {
    Node settings = content.Has("settings.yaml") ? content.Yaml("settings.yaml") : Node::Make(Node::Kind::Map);
    if (overlay.empty()) return settings;

    const std::ifstream file(overlay);
    if (!file) throw ContentError(overlay.string() + ": cannot be read");
    std::ostringstream text;
    text << file.rdbuf();
    settings.Merge(Node::ParseYaml(text.str(), overlay.string()));
    return settings;
}

}  // namespace

// When this throws, its own destructor does not run, so the engine that is already running stays
// published.
Engine::Registration::Registration(Engine& engine) {
    if (theEngine) throw std::logic_error("only one engine can run at a time");
    theEngine = &engine;
}

Engine::Registration::~Registration() {
    theEngine = nullptr;
}

// Members are made in the order the class declares them: the lock before the parts that are given
// the data folder, and the content before the settings read from it.
Engine::Engine(EngineOptions chosen)
    : registration(*this),
      options(std::move(chosen)),
      dataFolderLock(std::make_unique<DataFolderLock>(options.dataFolder)),
      content(std::make_unique<Content>(options.contentFolders)),
      preferences(std::make_unique<Preferences>(options.dataFolder)),
      input(std::make_unique<Input>()),
      screen(std::make_unique<Screen>()),
      serviceLog(std::make_unique<ServiceLog>()),
      settings(ReadSettings(*content, options.settingsFile)),
      mainWorld(std::make_unique<World>()) {
    screen->SetWindowSize(options.windowSize);
    Random::Seed(options.seed);
}

Engine::~Engine() {
    // The worlds close while the other members and `Get` still work, since members are destroyed
    // only after this body.
    if (overlay) overlay->Close();
    overlay.reset();
    mainWorld->Close();
}

Engine& Engine::Get() {
    if (!theEngine) throw std::logic_error("the engine is not running");
    return *theEngine;
}

World& Engine::OpenOverlay() {
    // Takes back a close asked for earlier in the frame, so the open world stays.
    overlayClosing = false;
    if (!overlay) overlay = std::make_unique<World>();
    return *overlay;
}

void Engine::CloseOverlay() {
    overlayClosing = overlay != nullptr;
}

void Engine::RunFrame(float realSeconds) {
    ++frameCount;
    if (options.virtualClock) wallClockShift += realSeconds;
    input->BeginFrame();
    DeliverFocus();
    // Settles what was asked for between frames; the second call settles what the frame itself
    // asked for.
    SettleOverlay();
    TopWorld().RunFrame(realSeconds);
    SettleOverlay();
}

void Engine::SettleOverlay() {
    if (std::exchange(overlayClosing, false)) {
        overlay->Close();
        overlay.reset();
    }
    if (suspended == (overlay != nullptr)) return;
    suspended = !suspended;
    // The main world hears nothing while it is suspended, so it learns on resuming that its fingers have gone.
    if (suspended) {
        fingersAtSuspension = input->FingersDown();
    } else {
        for (const int finger : std::exchange(fingersAtSuspension, {})) input->CancelFinger(finger);
    }
    mainWorld->SendPause(suspended);
}

void Engine::SetFocus(bool focused) {
    if (!focused) input->ReleaseAll();
    focusChanges.push_back(focused);
}

// A suspended world hears it too: losing focus is its cue to save.
void Engine::DeliverFocus() {
    // The queue is emptied first, so a focus change made by a handler waits for the next frame
    // instead of altering the list being walked.
    for (const bool focused : std::exchange(focusChanges, {})) {
        mainWorld->SendFocus(focused);
        if (overlay) overlay->SendFocus(focused);
    }
}

void Engine::Fail(std::string_view problem) {
    Log::Error("{}", problem);
    failed = quitRequested = true;
}

void Engine::Quit() {
    if (overlay) overlay->SendQuit();
    mainWorld->SendQuit();
}

DateTime Engine::WallClock() const {
    // Under a virtual clock the shift also gathers the frames' seconds: two frames of 0.5 put the
    // clock one second on.
    return (options.virtualClock ? *options.virtualClock : DateTime::FromMachineClock()).PlusSeconds(wallClockShift);
}

}  // namespace engine
