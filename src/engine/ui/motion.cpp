/*
 * Animates from the real clock: an entrance alters what its branch is drawn with, while the other
 * two change their object's transform each frame.
 */
#include "engine/ui/motion.h"

#include "engine/scene/register_component.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace engine {

REGISTER_COMPONENT(Entrance, Component, from, seconds);
REGISTER_COMPONENT(Spin, Component, degreesPerSecond);
REGISTER_COMPONENT(Pulse, Component, amount, seconds);

void Entrance::Influence(Surroundings& surroundings) const {
    constexpr float kFirstAlpha = 0.1f;
    const auto elapsed = static_cast<float>(GetWorld().clock.realNow - shownAt);
    // Also keeps a duration of 0 from reaching the division.
    if (elapsed >= seconds) return;
    // Halfway through, 0.125 is left: alpha is 0.8875 and a `from` of -90 gives -11.25 before
    // scaling.
    const float left = std::pow(1 - elapsed / seconds, 3.f);
    surroundings.tint.a *= Lerp(1.f, kFirstAlpha, left);
    surroundings.drawOffset += from * left * ToVec2(Object().WorldScale());
}

void Entrance::OnEnable() {
    shownAt = GetWorld().clock.realNow;
}

void Spin::OnFrame() {
    Object().Turn({0, 0, degreesPerSecond * Time::RealDelta()});
}

void Pulse::OnFrame() {
    // Sets the scale outright, so no error builds up, but any other scale on the object is lost.
    Object().SetLocalScale(Vec3(1 + amount * std::sin(2 * kPi * Time::RealNow() / seconds)));
}

}  // namespace engine
