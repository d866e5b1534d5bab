/*
 * Copies the position of followTrs every frame; while that is empty, its object stays put.
 */
#include "gameplay/levels/camera/follow_go_move.h"

#include "engine/scene/register_component.h"

namespace Quorvan {

REGISTER_COMPONENT(FollowGoMove, Component, followTrs);

void FollowGoMove::OnFrame() {
    if (followTrs) Object().SetPosition(followTrs->Position());
}

}  // namespace Quorvan
