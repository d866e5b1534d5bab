/*
 * Shifts a backdrop by a fraction of the camera's travel since a stored reference point. One
 * delayed call stores both positions and raises the ready flag; after that, each late frame works
 * the place out afresh from those stored values, so rounding doesn't build up.
 */
#include "gameplay/levels/camera/parallax_layer.h"

#include "engine/render/camera.h"
#include "engine/scene/register_component.h"
#include "engine/timing/delay.h"

namespace Quorvan {
namespace {

constexpr float kSettlingTime = 1.5f;

}  // namespace

REGISTER_COMPONENT(ParallaxLayer, Component, multiplier, horizontalOnly);

void ParallaxLayer::OnStart() {
    Delay(this, kSettlingTime, [this] { TakeBearings(); });
}

void ParallaxLayer::TakeBearings() {
    const Handle<Camera> camera = Camera::Main();
    cameraTransform = &camera->Object();
    startCameraPos = cameraTransform->Position();
    startPos = Object().Position();
    isReady = true;
}

void ParallaxLayer::OnLateFrame() {
    if (!isReady) return;
    // With a multiplier of 0.5, a camera 4 right and 2 up of its reference gives (2, 1, 0), cut to
    // (2, 0, 0) when only horizontal.
    const Vec3 shift = (cameraTransform->Position() - startCameraPos) * multiplier;
    Object().SetPosition(startPos + (horizontalOnly ? Vec3(shift.x, 0, 0) : shift));
}

}  // namespace Quorvan
