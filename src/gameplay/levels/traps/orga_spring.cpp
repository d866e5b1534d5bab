/*
 * Gives the spring's collider a bouncy material of its own, and plays the jump and spring
 * animations when the hero lands on it.
 */
#include "gameplay/levels/traps/orga_spring.h"

#include "engine/animation/animator.h"
#include "engine/scene/register_component.h"
#include "gameplay/hero/player_manager.h"
#include "gameplay/levels/traps/is_hero.h"

namespace Quorvan {

REGISTER_COMPONENT(Orga_Spring, Component, boundceVelocity, springPhyMat);

void Orga_Spring::OnStart() {
    mCol = Object().GetInChildren<BoxCollider>();
    ani = Object().Get<Animator>();
    // A copy, so that the springs of one room can differ.
    springPhyMat = std::make_shared<PhysicsMaterial>(*springPhyMat);
    // Set on the copy, before the collider receives it, so the shared asset keeps its own value.
    springPhyMat->bounciness = boundceVelocity;
    mCol->material = springPhyMat;
}

void Orga_Spring::OnContactBegin(const Contact& contact) {
    // Level with the spring or below it, the hero sets off no animation.
    if (!IsHero(contact.other) || contact.other.Object().Position().y <= Object().Position().y) return;
    PlayerManager::Instance().PlayJumpAni();
    ani->Play("orga_SpringPlay", 0, 0);
}

}  // namespace Quorvan
