#pragma once

#include "foundation/game.h"

namespace Quorvan::Test {

/// Tries out movement on an arc around a centre that is shifted off the chord, and draws its construction.
class SlerpMoveTest : public Component {
public:
    Handle<SceneObject> trs_target;
    Handle<SceneObject> trs_move;
    Handle<SceneObject> trs_start;
    float speed = 0;  ///< Arcs a second.
    float offsetUp = 0.5f;
    float slerpCenterOffseet = 4;

    void ResetPos();

private:
    void OnStart() override;
    void OnFrame() override;

    float startTime = 0;
};

}  // namespace Quorvan::Test
