/*
 * Turns a jolt into a camera offset that depends only on its age. A source hands a copy of its
 * signal and envelope to each follow camera in reach, and the offset is a cosine along the
 * velocity plus a weaker sine across it, scaled by the envelope.
 */
#include "engine/render/impulse.h"

#include "engine/render/follow_camera.h"
#include "engine/render/render_system.h"
#include "engine/scene/register_component.h"

namespace engine {

REGISTER_COMPONENT(ImpulseSource, Component, signal, envelope, reach);

// With the default times, 0.55 seconds is halfway through the decay: left is 0.35 / 0.7 = 0.5 and
// the strength 0.25. An attack or decay of zero is never divided by, because the neighbouring
// tests return first.
float ImpulseEnvelope::StrengthAt(float seconds) const {
    if (seconds < attack) return seconds / attack;
    if (seconds < attack + sustain) return 1;
    if (seconds >= Duration()) return 0;
    const float left = (Duration() - seconds) / decay;
    return left * left;
}

Vec2 Impulse::Offset() const {
    constexpr float kSidewaysPace = 1.4f;  // Out of step with the main swing, so that the path does not repeat.
    const float phase = 2 * kPi * signal.frequency * age;
    const Vec2 across = Vec2(-velocity.y, velocity.x) * signal.sideways;
    return (velocity * std::cos(phase) + across * std::sin(phase * kSidewaysPace)) * signal.amplitude *
           envelope.StrengthAt(age);
}

// Distance is measured in the plane, so depth does not count, and a camera exactly at the reach
// still feels the jolt.
void ImpulseSource::Emit(Vec3 position, Vec3 velocity) const {
    if (!signal) return;
    for (FollowCamera* camera : RenderSystem::Of(*this).followCameras.Members()) {
        if (glm::distance(camera->Object().Position2D(), ToVec2(position)) <= reach)
            camera->Jolt({*signal, envelope, ToVec2(velocity)});
    }
}

}  // namespace engine
