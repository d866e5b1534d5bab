/*
 * Switches the follow camera between its normal settings and those for aiming, and hands it the
 * outline to stay within. OnCreate saves the normal settings, so it must run before
 * SetFollowOffset changes them. A zero offset is the sign to put them back.
 */
#include "gameplay/levels/camera/camera_mgr.h"

#include "engine/physics/collider.h"
#include "engine/render/follow_camera.h"
#include "engine/scene/register_component.h"

namespace Quorvan {

REGISTER_COMPONENT(CameraMgr, Component, followVirtualCamera, shootingDeadZoneWidth);

void CameraMgr::OnCreate() {
    normalDeadZoneWidth = followVirtualCamera->deadZone.x;
    lookaheadTime = followVirtualCamera->lookAheadTime;
    lookaheadSmoothing = followVirtualCamera->lookAheadSmoothing;
}

void CameraMgr::SetFollowOffset(Vec3 offset) {
    const bool isAiming = offset != Vec3(0);
    FollowCamera& camera = *followVirtualCamera;
    camera.lookAheadTime = isAiming ? 0 : lookaheadTime;
    camera.lookAheadSmoothing = isAiming ? 0 : lookaheadSmoothing;
    camera.deadZone.x = isAiming ? shootingDeadZoneWidth : normalDeadZoneWidth;
    camera.offset = offset;
}

void CameraMgr::SetConfinerBorder(const PolygonCollider* border) {
    std::vector<Vec2> outline;
    if (border) {
        // The collider's offset is added in local space, before the placement turns and scales it.
        // The points are copied, so a border that moves later must be set again.
        for (const Vec2& point : border->points)
            outline.push_back(border->Object().WorldPlacement().Apply(point + border->offset));
    }
    followVirtualCamera->Confine(std::move(outline));
}

}  // namespace Quorvan
