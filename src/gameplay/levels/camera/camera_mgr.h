#pragma once

#include "engine/scene/lazy_singleton.h"
#include "foundation/game.h"
#include "foundation/startup/hook_order.h"

namespace engine {
class FollowCamera;
class PolygonCollider;
}  // namespace engine

namespace Quorvan {

/// Tunes the follow camera: where it looks while the hero aims, and the border of the room that it keeps to.
class CameraMgr : public LazySingleton<CameraMgr> {
public:
    static constexpr int kHookOrder = HookOrder::kServices;

    Handle<FollowCamera> followVirtualCamera;
    float shootingDeadZoneWidth = 0;  ///< As a share of the view's width.

    /// Looks this far from the hero, without looking ahead. Zero brings back the camera's own ways.
    void SetFollowOffset(Vec3 offset);
    /// Keeps the view inside the polygon as it stands now. Null frees it.
    void SetConfinerBorder(const PolygonCollider* border);

private:
    void OnCreate() override;

    float normalDeadZoneWidth = 0;
    float lookaheadTime = 0;
    float lookaheadSmoothing = 0;
};

}  // namespace Quorvan
