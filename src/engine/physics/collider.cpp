/*
 * Keeps each collider's world shape up to date on demand: a changed field or transform does
 * nothing by itself, but each question goes through `ColliderState::Refresh`, which compares the
 * traced outline and the placement version with those last used. The subclasses only trace
 * themselves in local space.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics_system.h"
#include "engine/scene/register_component.h"

namespace engine {

REGISTER_COMPONENT(Collider, Component, isTrigger, offset, material);
REGISTER_COMPONENT(BoxCollider, Collider, size);
REGISTER_COMPONENT(CircleCollider, Collider, radius);
REGISTER_COMPONENT(PolygonCollider, Collider, points);

const Shape& ColliderState::Refresh() {
    traced.offset = collider.offset;
    collider.Trace(traced);
    // While only the transform changes, the convex parts are kept and just placed anew.
    const bool reshaped = traced != outline;
    if (reshaped) {
        outline = traced;
        parts = outline.ConvexParts();
    }
    const SceneObject& object = collider.Object();
    if (reshaped || placementVersion != object.PlacementVersion()) {
        placementVersion = object.PlacementVersion();
        shape.Place(outline, parts, object.WorldPlacement());
        // `ColliderIndex` moves a collider in its tree only when this number differs from the one
        // it indexed.
        ++shapeVersion;
    }
    return shape;
}

Collider::Collider() : state(std::make_unique<ColliderState>(*this)) {}

Collider::~Collider() = default;

Rect Collider::Bounds() const {
    return state->Refresh().Bounds();
}

Vec2 Collider::ClosestPoint(Vec2 point) const {
    return state->Refresh().ClosestPoint(point);
}

bool Collider::IsTouching(const Collider& other) const {
    return IsRunning() && other.IsRunning() && state->Refresh().Touches(other.state->Refresh());
}

RigidBody* Collider::Body() const {
    return GetWorld().Get<PhysicsSystem>().BodyOver(Object());
}

void Collider::OnEnable() {
    GetWorld().Get<PhysicsSystem>().Add(*state);
}

void Collider::OnDisable() {
    GetWorld().Get<PhysicsSystem>().Remove(*state);
}

void BoxCollider::Trace(Outline& outline) const {
    // Counter-clockwise from the lower left: size (2, 4) gives (-1, -2), (1, -2), (1, 2), (-1, 2).
    const Vec2 half = size / 2.f;
    outline.points = {-half, {half.x, -half.y}, half, {-half.x, half.y}};
}

void CircleCollider::Trace(Outline& outline) const {
    // Leaves the points empty, which `Shape::Place` takes as the sign of a circle.
    outline.radius = radius;
}

void PolygonCollider::Trace(Outline& outline) const {
    outline.points = points;
}

}  // namespace engine
