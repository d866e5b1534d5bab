#pragma once

#include "foundation/game.h"

namespace engine {
class Camera;
}

namespace Quorvan::Test {

/// Tries out an arrow that circles the origin towards a target, and is kept inside a rectangle of the interface.
class DirTipTest_circle : public Component {
public:
    Handle<Widget> rectBound;
    Handle<Widget> tmpRecMin;  ///< Siblings of `rectBound`, which are moved to its corners.
    Handle<Widget> tmpRecMax;
    Handle<SceneObject> trs_target;
    Handle<SceneObject> trs_tipArraw;
    Handle<Camera> uicamera;

    /// The point of the game's world that shows under a point of the interface's.
    Vec3 UIScreenToWorldPoint(Vec3 uiPosition);
    void DebugRect() {}

private:
    void OnStart() override;
    void OnFrame() override;

    Vec2 limit_min_world{0, 0};
    Vec2 limit_max_world{0, 0};
};

}  // namespace Quorvan::Test
