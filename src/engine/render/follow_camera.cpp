/*
 * Moves a camera's object in three steps each frame: `Chase` brings `centre` towards the target,
 * `Confined` pushes it back inside the outline, and `Shake` is added to the object's position
 * alone. Because `centre` never contains the shake, impulses do not disturb the next chase.
 * Enabling the component or changing the outline makes the next chase jump instead of glide.
 */
#include "engine/render/follow_camera.h"

#include <utility>

#include "engine/render/camera.h"
#include "engine/render/outline.h"
#include "engine/render/render_system.h"
#include "engine/scene/register_component.h"

namespace engine {

REGISTER_COMPONENT(FollowCamera, Component, target, offset, deadZone, damping, lookAheadTime, lookAheadSmoothing,
                   cutDistance);

namespace {

/// The share of a gap that closes in `seconds`.
float Closing(float seconds, float dampingTime) {
    // Exponential, so the frame rate does not change the path: with a damping of 0.3, one step of
    // 0.3 seconds closes about 63% of a gap, and so do two steps of 0.15.
    return dampingTime > 0 ? 1 - std::exp(-seconds / dampingTime) : 1;
}

}  // namespace

void FollowCamera::OnEnable() {
    RenderSystem::Of(*this).followCameras.Add(*this);
    centre = Object().Position2D();
    cutting = true;
}

void FollowCamera::OnDisable() {
    RenderSystem::Of(*this).followCameras.Remove(*this);
}

void FollowCamera::Confine(std::vector<Vec2> outline) {
    confiner = std::move(outline);
    cutting = true;
}

void FollowCamera::Follow(float seconds, float realSeconds) {
    const Vec2 halfSize = Object().Require<Camera>().HalfSize();
    if (target) Chase(halfSize, seconds);
    // Stored back, so that the next chase starts from the confined point.
    centre = Confined(centre, halfSize);
    Object().SetPosition2D(centre + Shake(realSeconds));
}

void FollowCamera::Chase(Vec2 halfSize, float seconds) {
    const Vec2 position = target->Position2D() + target->TotalDrawOffset();
    // Recorded before any early return, so that `step` covers just one call even after a cut or a
    // pause.
    const Vec2 step = position - std::exchange(lastTargetPosition, position);
    // `cutting` is tested first so that it is always cleared. The speed restarts at 0, or the jump
    // would count as movement to look ahead of.
    if (std::exchange(cutting, false) || glm::length(step) > cutDistance) {
        targetSpeed = 0;
        centre = position + ToVec2(offset);
        return;
    }
    // Without elapsed time the speed below would divide by zero.
    if (seconds <= 0) return;

    targetSpeed = Lerp(targetSpeed, step.x / seconds, Closing(seconds, lookAheadSmoothing));
    const Vec2 gap = position + ToVec2(offset) + Vec2(targetSpeed * lookAheadTime, 0) - centre;
    const Vec2 slack = deadZone * halfSize;
    // Only the part of the gap beyond the dead zone is closed: with a half width of 10 and a zone
    // of 0.1, a gap of 3 counts as 2.
    centre += (gap - glm::clamp(gap, -slack, slack)) * Vec2(Closing(seconds, damping.x), Closing(seconds, damping.y));
}

Vec2 FollowCamera::Confined(Vec2 wanted, Vec2 halfSize) const {
    if (confiner.empty()) return wanted;
    Rect bounds{confiner.front(), confiner.front()};
    for (const Vec2& corner : confiner) bounds = {glm::min(bounds.min, corner), glm::max(bounds.max, corner)};
    // Caps the reach at half the bounds, so both limits meet in the middle when the view is too
    // large: a half width of 5 in bounds 6 wide becomes 3.
    const Vec2 reach = glm::min(halfSize, bounds.Size() / 2.f);
    const auto withinBounds = [&](Vec2 point) {
        return glm::min(glm::max(point, bounds.min + reach), bounds.max - reach);
    };

    // The bounds settle a box. Any other outline also pushes back each corner of the view that sticks out of it.
    Vec2 confined = withinBounds(wanted);
    // Each corner starts from where the previous one left the view, so the order matters, and the
    // last clamp restores the bounds.
    for (const Vec2& side : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
        const Vec2 corner = confined + reach * side;
        confined += NearestPointWithin<Vec2>(confiner, corner) - corner;
    }
    return withinBounds(confined);
}

Vec2 FollowCamera::Shake(float realSeconds) {
    Vec2 shake(0);
    for (Impulse& impulse : impulses) {
        // The offset is read before ageing, so a new impulse shows from its starting age.
        shake += impulse.Offset();
        impulse.age += realSeconds;
    }
    std::erase_if(impulses, [](const Impulse& impulse) { return impulse.age >= impulse.envelope.Duration(); });
    return shake;
}

}  // namespace engine
