/*
 * Moves the follow cameras in the camera stage, handing them both game and real time, and the
 * animated renderers in the presentation stage, handing each one or the other; other stages do
 * nothing.
 */
#include "engine/render/render_system.h"

#include "engine/render/follow_camera.h"
#include "engine/render/renderer.h"

namespace engine {

void RenderSystem::Run(Stage stage) {
    const WorldClock& clock = world.clock;
    if (stage == Stage::Camera) {
        for (FollowCamera* camera : followCameras.Members())
            camera->Guarded([&] { camera->Follow(clock.delta, clock.realDelta); });
    } else if (stage == Stage::Presentation) {
        for (AnimatedRenderer* renderer : animated.Members())
            renderer->Advance(renderer->realTime ? clock.realDelta : clock.delta);
    }
}

}  // namespace engine
