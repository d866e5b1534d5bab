#pragma once

#include "foundation/game.h"

namespace Quorvan {

/// A pool that kills the hero at a touch, even while he is invincible. Unless it is static it rises and sinks.
class Orga_Magma : public Component {
public:
    bool isStatic = false;
    float speed = 0.2f;  ///< Of the rise, on average, in world units a second.
    float upTime = 5;
    float downTime = 6;
    float topContinueTime = 2;
    float interval = 5;  ///< Seconds at the bottom.
    int hurtNum = 99999999;

    float Rise() const { return isStatic ? 0 : speed * upTime; }

private:
    void OnStart() override;
    void OnContactBegin(const Contact& contact) override;

    void MoveUp();
    void MoveDown();

    Vec2 oriPos{0, 0};
};

}  // namespace Quorvan
