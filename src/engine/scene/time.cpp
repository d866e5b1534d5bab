/*
 * Answers time queries from the clock of the current world, which `World::RunFrame` advances; a
 * new scale reaches the deltas only when that next runs, and a negative one counts as zero.
 */
#include "engine/scene/time.h"

#include "engine/scene/world.h"

namespace engine {
namespace {

WorldClock& Clock() {
    return World::Current().clock;
}

}  // namespace

float Time::Delta() {
    return Clock().inPhysicsStep ? kPhysicsStep : Clock().delta;
}
float Time::RealDelta() {
    return Clock().realDelta;
}
float Time::Now() {
    return static_cast<float>(Clock().now);
}
float Time::RealNow() {
    return static_cast<float>(Clock().realNow);
}
int Time::FrameCount() {
    return Clock().frameCount;
}
float Time::Scale() {
    return Clock().scale;
}
void Time::SetScale(float scale) {
    Clock().scale = std::max(scale, 0.f);
}

}  // namespace engine
