#pragma once

#include <memory>

#include "engine/engine.h"
#include "engine/scene/world.h"
#include "support/logged_test.h"

/// A test on the real engine with an empty world, no display and a virtual clock. Content comes from what the test
/// adds, then `tests/content/`, then the game's own.
class EngineTest : public LoggedTest {
protected:
    static constexpr float kFrame = 1.f / 60;

    EngineTest();

    /// The options that the engine was started with, to change for `Restart`.
    engine::EngineOptions DefaultOptions() const;
    void Restart(const engine::EngineOptions& options);

    void AddContent(const std::string& path, std::string_view text) const { WriteFile("content/" + path, text); }

    /// Instantiates an object description written in place.
    engine::SceneObject& Make(std::string_view yaml, engine::SceneObject* parent = nullptr);

    void Step(int frames = 1);
    void Wait(float seconds);  ///< Unscaled.

    static engine::World& TheWorld() { return engine::Engine::Get().MainWorld(); }

private:
    std::vector<engine::Node> descriptions;
    std::unique_ptr<engine::Engine> running;
};
