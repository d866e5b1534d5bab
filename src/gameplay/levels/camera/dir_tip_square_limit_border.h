#pragma once

#include "foundation/pools/unit_pool.h"

namespace Quorvan {

/// An arrow that stands as near its target as a rectangle of the canvas allows, and points from the hero towards it.
class DirTip_SquareLimitBorder : public UnitPool {
public:
    Handle<Widget> recMove;
    Handle<Widget> recRotate;  ///< Its up axis does the pointing.

    /// The corners are measured from the centre of the canvas.
    void InitInfo(SceneObject* target, Vec2 min, Vec2 max);

private:
    void OnFrame() override;

    void PointAtTarget();

    Handle<SceneObject> trs_target;
    Vec2 minV2{0, 0};
    Vec2 maxV2{0, 0};
};

}  // namespace Quorvan
