/*
 * Enters running bodies in the world's `PhysicsSystem` and clears motion that must not outlast a
 * change to static or a disabling.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/physics_system.h"
#include "engine/scene/register_component.h"

namespace engine {

REGISTER_COMPONENT(RigidBody, Component, type, mass, gravityScale, drag, freezeRotation, angularVelocity);

void RigidBody::SetType(BodyType newType) {
    type = newType;
    if (type != BodyType::Static) return;
    velocity = lastMove = Object().drawOffset = {0, 0};
    angularVelocity = 0;
}

void RigidBody::SetVelocity(Vec2 value) {
    if (type != BodyType::Static) velocity = value;
}

void RigidBody::OnEnable() {
    GetWorld().Get<PhysicsSystem>().Add(*this);
}

void RigidBody::OnDisable() {
    // The velocity stays for the next enabling. `InterpolateDrawing` no longer reaches a removed
    // body, so its offset is reset here.
    force = lastMove = Object().drawOffset = {0, 0};
    GetWorld().Get<PhysicsSystem>().Remove(*this);
}

}  // namespace engine
