/*
 * Places an arrow at its target's canvas position, held within a rectangle, and turns it along the
 * line from the hero to the target, once on InitInfo and then every frame.
 */
#include "gameplay/levels/camera/dir_tip_square_limit_border.h"

#include "engine/scene/register_component.h"
#include "engine/ui/widget.h"
#include "gameplay/hero/player_manager.h"
#include "gameplay/levels/camera/pos_change_manager.h"

namespace Quorvan {

REGISTER_COMPONENT(DirTip_SquareLimitBorder, UnitPool, recMove, recRotate);

void DirTip_SquareLimitBorder::InitInfo(SceneObject* target, Vec2 min, Vec2 max) {
    trs_target = target;
    minV2 = min;
    maxV2 = max;
    PointAtTarget();
}

void DirTip_SquareLimitBorder::OnFrame() {
    UnitPool::OnFrame();
    PointAtTarget();
}

void DirTip_SquareLimitBorder::PointAtTarget() {
    if (!trs_target) return;
    const Vec3 target = trs_target->Position();
    recRotate->Object().SetUp(target - PlayerManager::Instance().Object().Position());
    // With a right edge of 400, a target at x 900 puts the arrow at 400; one at 250 has it at 250.
    recMove->SetAnchoredPosition(glm::min(glm::max(PosChangeManager::Instance().WorldToUI(target), minV2), maxV2));
}

}  // namespace Quorvan
