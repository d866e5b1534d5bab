/*
 * Runs one world's physics step and registers its colliders and bodies. `Step` moves kinematic
 * bodies, brings the index up to date, lets the solver move the rest, then hands contacts and
 * trigger overlaps to `touches` together. `InterpolateDrawing` later shifts only what is drawn.
 */
#include "engine/physics/physics_system.h"

#include <utility>

#include "engine/scene/time.h"

namespace engine {

void PhysicsSystem::Add(ColliderState& state) {
    state.id = ++lastId;
    index.Add(state);
}

void PhysicsSystem::Remove(ColliderState& state) {
    index.Remove(state);
    // The touches are ended under the old id, while the state already holds 0, the mark of being
    // off.
    touches.EndAllOf(std::exchange(state.id, 0));
}

void PhysicsSystem::Add(RigidBody& body) {
    body.id = ++lastId;
    bodies.push_back(&body);
    bodyByObject[&body.Object()] = &body;
}

void PhysicsSystem::Remove(RigidBody& body) {
    std::erase(bodies, &body);
    bodyByObject.erase(&body.Object());
}

RigidBody* PhysicsSystem::BodyOver(const SceneObject& object) const {
    for (const SceneObject* holder = &object; holder; holder = holder->Parent()) {
        if (const auto found = bodyByObject.find(holder); found != bodyByObject.end()) return found->second;
    }
    return nullptr;
}

std::vector<ColliderState*> PhysicsSystem::CollidersNear(const Rect& area, LayerMask layers) {
    index.Refresh(layers);
    return index.Near(area, layers);
}

void PhysicsSystem::Run(Stage stage) {
    if (stage == Stage::PhysicsSolve) Step();
    if (stage == Stage::AfterPhysics) InterpolateDrawing();
}

void PhysicsSystem::Step() {
    MoveKinematicBodies();
    index.FollowLayerChanges();
    index.Refresh(LayerMask::All());
    // `CanOverlap` relies on this to tell colliders of one body from strangers.
    for (ColliderState* state : index.All()) state->body = BodyOver(state->collider.Object());

    std::vector<Touch> found = solver.Step(bodies);
    // Cleared before the callbacks in `Update`, so that a force added there lasts into the next
    // step.
    for (RigidBody* body : bodies) body->force = {0, 0};

    // The solver has moved bodies since the first refresh.
    index.Refresh(LayerMask::All());
    for (const auto& [first, second] : index.Overlaps()) found.push_back(Touch::Between(*first, *second));
    touches.Update(std::move(found));
}

void PhysicsSystem::MoveKinematicBodies() {
    for (RigidBody* body : bodies) {
        if (body->type != BodyType::Kinematic) continue;
        body->lastMove = body->velocity * Time::kPhysicsStep;
        if (body->lastMove != Vec2(0)) body->Object().Move(ToVec3(body->lastMove));
    }
}

void PhysicsSystem::InterpolateDrawing() {
    // With a backlog of half a step the lag is 0.5, and a body that moved by 2 is drawn 1 behind.
    const float lag = 1 - static_cast<float>(world.clock.physicsBacklog) / Time::kPhysicsStep;
    for (RigidBody* body : bodies) body->Object().drawOffset = -body->lastMove * lag;
}

}  // namespace engine
