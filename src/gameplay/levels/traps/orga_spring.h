#pragma once

#include "engine/physics/collider.h"
#include "foundation/game.h"

namespace Quorvan {

/// A pad that throws the hero upwards. The physics material does the throwing; this class adds the show.
class Orga_Spring : public Component {
public:
    float boundceVelocity = 6;  ///< Bounciness: 6 returns six times the landing speed.
    Asset<PhysicsMaterial> springPhyMat;

private:
    void OnStart() override;
    void OnContactBegin(const Contact& contact) override;

    Handle<BoxCollider> mCol;
    Handle<Animator> ani;
};

}  // namespace Quorvan
