#pragma once

#include "foundation/game.h"

namespace Quorvan::Test {

/// Tries out the camera's jolts: A plays one towards the wall behind the pointer, and S one straight down.
class ImpulseTest : public Component {
public:
    int id = 0;          ///< Of the impulse.
    bool isMove = true;  ///< Sways along `moveDir`, to show a jolt on a moving camera.
    float moveSpeed = 3;
    Vec3 moveDir{0};
    float moveTime = 0;  ///< Radians of the sway a second.

private:
    void OnFrame() override;

    float timer = 0;
};

}  // namespace Quorvan::Test
