/*
 * Carries an object along a path point by point. Each moving frame, FollowPath asks the subclass
 * for a speed, given the length still to go, and spends the resulting stride on the points from
 * `next` onwards. `position` remembers where the mover left the object, so a difference shows that
 * something else has moved it.
 */
#include "engine/navigation/path_mover.h"

#include "engine/scene/register_component.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

constexpr float kPushTolerance = 0.01f;

}  // namespace

REGISTER_COMPONENT(PathMover, Component, canMove, maxSpeed, radius, destination);
REGISTER_COMPONENT(PathFollower, PathMover, acceleration, slowdownDistance);
REGISTER_COMPONENT(StraightPathMover, PathMover);

void PathMover::SearchPath() {
    position = Object().Position2D();
    path = FindPath(GetWorld().Get<NavigationGrid>(), position, ToVec2(destination), radius);
    next = 0;
}

void PathMover::SetPath(Path newPath) {
    position = Object().Position2D();
    path = std::move(newPath);
    next = 0;
    // An empty path leaves the destination alone, so a later search can still head for it.
    if (HasPath()) destination = ToVec3(path.back());
}

void PathMover::ClearPath() {
    SetPath({});
    // SearchPath and SetPath keep the speed, so changing paths on the move causes no restart from
    // zero.
    speed = 0;
}

void PathMover::OnFrame() {
    if (canMove) FollowPath();
}

void PathMover::FollowPath() {
    if (!HasPath() || HasReachedEnd()) return;
    // Once something else has moved the object, the line to the next point may run through a wall.
    if (glm::distance(Object().Position2D(), position) > kPushTolerance) SearchPath();

    speed = NextSpeed(speed, RemainingLength(), Time::Delta());
    // A stride may pass several points: 1.5 units over a gap of 1 leaves 0.5 for the next leg. A
    // stride equal to the gap counts as arriving.
    for (float stride = speed * Time::Delta(); next < path.size(); ++next) {
        const float gap = glm::distance(position, path[next]);
        position = MoveTowards(position, path[next], stride);
        if (stride < gap) break;
        stride -= gap;
    }
    Object().SetPosition2D(position);
}

float PathMover::RemainingLength() const {
    float length = glm::distance(position, path[next]);
    for (std::size_t i = next + 1; i < path.size(); ++i) length += glm::distance(path[i - 1], path[i]);
    return length;
}

float PathFollower::NextSpeed(float current, float remaining, float seconds) const {
    // Speed falling with the root of the distance means steady braking: 0.15 units from the end,
    // with a slowdown distance of 0.6, the limit is half of `maxSpeed`.
    const float braking = remaining < slowdownDistance ? std::sqrt(remaining / slowdownDistance) : 1;
    return std::min(current + acceleration * seconds, maxSpeed * braking);
}

}  // namespace engine
