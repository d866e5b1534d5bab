/*
 * Carries its object towards `destination` until a clock runs out. The two move calls only record
 * target, speed and start time, and `OnFrame` then takes one step a frame by the path or the
 * straight line and ends the move.
 */
#include "gameplay/enemies/move2_target.h"

#include "engine/navigation/navigation_grid.h"
#include "engine/scene/register_component.h"
#include "engine/scene/time.h"
#include "foundation/time/date_time_manager.h"

namespace Quorvan {

REGISTER_COMPONENT(Move2Target, PathFollower);

void Move2Target::DoPathMove(Vec3 target, float speed, float seconds) {
    StartMove(target, speed, seconds);
    isAIMove = true;
    canMove = true;
    // The old route leads to the former destination, so it goes before the new search.
    ClearPath();
    SearchPath();
}

void Move2Target::DoSimpleMove(Vec3 target, float speed, float seconds) {
    StartMove(ToVec3(NavigationGrid::Current().NearestOpen(ToVec2(target)).point), speed, seconds);
    isAIMove = false;
}

void Move2Target::StartMove(Vec3 target, float speed, float seconds) {
    MoveTime = seconds;
    BeginTime = Time::Now();
    maxSpeed = speed;
    destination = target;
}

void Move2Target::OnFrame() {
    if (!canMove) return;
    if (Time::Now() - BeginTime > MoveTime) {
        EndMove();
    } else if (isAIMove) {
        FollowPath();
    } else {
        const float step = maxSpeed * DateTimeManager::Instance().deltaTime;
        Object().SetPosition(ToVec3(MoveTowards(Object().Position2D(), ToVec2(destination), step)));
    }
}

void Move2Target::EndMove() {
    ClearPath();
    // Handlers run before the list is emptied and the mover halted, so a move or handler added
    // from inside one does not outlast this call.
    onTimeComplete();
    onTimeComplete.Clear();
    canMove = false;
}

}  // namespace Quorvan
