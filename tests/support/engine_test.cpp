/*
 * Owns the engine that a test runs on and drives it by hand, one frame of fixed length at a time,
 * so that a test takes the same steps however fast the machine is.
 */
#include "support/engine_test.h"

#include "engine/platform/device.h"
#include "engine/scene/object_template.h"

using namespace engine;

EngineTest::EngineTest() {
    Restart(DefaultOptions());
}

EngineOptions EngineTest::DefaultOptions() const {
    const std::filesystem::path build = Device::ProgramFolder().parent_path();
    return {.contentFolders = {Scratch() / "content", build / "tests/content", build / "content"},
            .generatedFolder = build / "generated",
            .dataFolder = Scratch() / "data",
            .virtualClock = DateTime::Parse("2030-01-01 12:00:00")};
}

void EngineTest::Restart(const EngineOptions& options) {
    // Assignment alone would build the new engine while the old one was still alive.
    running.reset();
    running = std::make_unique<Engine>(options);
}

SceneObject& EngineTest::Make(std::string_view yaml, SceneObject* parent) {
    descriptions.push_back(Node::ParseYaml(yaml, "test"));
    return ObjectTemplate("Object", descriptions.back()).Instantiate({.parent = parent});
}

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) running->RunFrame(kFrame);
}

void EngineTest::Wait(float seconds) {
    // Rounding keeps a product just below a whole number from losing a frame.
    Step(static_cast<int>(std::lround(seconds / kFrame)));
}
