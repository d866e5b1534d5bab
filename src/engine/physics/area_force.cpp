/*
 * Each physics step, turns a local force into world space and adds it to every body with a solid
 * collider touching the area, on layers that both the mask and the object's own layer allow.
 */
#include "engine/physics/area_force.h"

#include "engine/physics/physics_system.h"
#include "engine/scene/register_component.h"

namespace engine {

REGISTER_COMPONENT(AreaForce, Component, magnitude, angle, layers);

void AreaForce::OnPhysicsStep() {
    const Collider& area = Object().Require<Collider>();
    if (!area.IsRunning()) return;
    const Vec2 force = ToVec2(Object().Rotation() * Turned(Vec3(magnitude, 0, 0), angle));
    const LayerMask reached{layers.bits & Layers::MetBy(Object().layer).bits};

    std::vector<RigidBody*> pushed;
    for (const ColliderState* other : GetWorld().Get<PhysicsSystem>().CollidersNear(area.Bounds(), reached)) {
        RigidBody* body = other->collider.Body();
        // A body may own several colliders; the list gives it the force only once.
        if (!body || other->collider.isTrigger || std::ranges::count(pushed, body) > 0) continue;
        if (!area.IsTouching(other->collider)) continue;
        body->AddForce(force);
        pushed.push_back(body);
    }
}

}  // namespace engine
