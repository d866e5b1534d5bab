#pragma once

#include "foundation/game.h"

namespace engine {
class RigidBody;
}  // namespace engine

namespace Quorvan {

/// A spiked ball that sets off along its right axis and bounces about the room at a constant speed.
class Orga_CircleSpikes : public Component {
public:
    float rotateSpeed = 0;  ///< Each frame the spikes turn by this many degrees times the physics step.
    float moveSpeed = 0;
    int hurtNum = 0;
    Handle<SceneObject> trs_Spikes;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnContactBegin(const Contact& contact) override;
    void OnContactStay(const Contact& contact) override;
    void OnContactEnd(const Contact& contact) override;

    Vec3 rotateDelta{0};
    Handle<RigidBody> rig;
    Vec2 tempVel{0, 0};  ///< The way it last broke free.
    float collisionStatyTimer = 0;
};

}  // namespace Quorvan
