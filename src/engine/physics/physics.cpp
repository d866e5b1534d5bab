/*
 * Answers casts and overlaps in two passes: the index names the colliders whose bounds may reach
 * the area, then an exact test on each shape decides. `CollidersNear` refreshes those shapes
 * first, which is why `LastShape` is current here.
 */
#include "engine/physics/physics.h"

#include "engine/physics/physics_system.h"

namespace engine {
namespace {

std::vector<ColliderState*> Near(const Rect& area, LayerMask layers) {
    return World::Current().Get<PhysicsSystem>().CollidersNear(area, layers);
}

/// Tries `cast` on each collider near the way of `start` along `travel`, and gives the hits nearest first.
template <class Cast>
std::vector<CastHit> CastAll(const Rect& start, Vec2 travel, LayerMask layers, const Cast& cast) {
    // Covers start and end together, whichever way the travel goes: from the point (0, 0) by (-3,
    // 2) it spans (-3, 0) to (0, 2).
    const Rect way{glm::min(start.min, start.min + travel), glm::max(start.max, start.max + travel)};
    std::vector<CastHit> hits;
    for (ColliderState* state : Near(way, layers)) {
        if (const auto hit = cast(state->LastShape())) {
            hits.push_back({&state->collider, hit->point, hit->normal, hit->distance});
        }
    }
    // The colliders come oldest first, and a stable sort keeps that order among equal distances,
    // so `First` then picks the older one.
    std::ranges::stable_sort(hits, {}, &CastHit::distance);
    return hits;
}

CastHit First(const std::vector<CastHit>& hits) {
    return hits.empty() ? CastHit() : hits.front();
}

std::vector<Handle<Collider>> Overlap(const Shape& shape, LayerMask layers) {
    std::vector<Handle<Collider>> found;
    for (ColliderState* state : Near(shape.Bounds(), layers)) {
        if (shape.Touches(state->LastShape())) found.emplace_back(&state->collider);
    }
    // Measures to the object's position, not to the collider's surface or offset, so a large
    // collider that covers the centre may still come late.
    std::ranges::stable_sort(found, {}, [centre = shape.Bounds().Centre()](const Handle<Collider>& collider) {
        return DistanceSquared(collider->Object().Position2D(), centre);
    });
    return found;
}

}  // namespace

CastHit Physics::RayCast(Vec2 origin, Vec2 direction, float distance, LayerMask layers) {
    // Only the heading of `direction` counts: (3, 0) with a distance of 5 ends 5 units to the
    // right.
    return First(LineCastAll(origin, origin + Normalized(direction) * distance, layers));
}

std::vector<CastHit> Physics::LineCastAll(Vec2 from, Vec2 to, LayerMask layers) {
    const Vec2 travel = to - from;
    return CastAll({from, from}, travel, layers,
                   [&](const Shape& shape) { return shape.CastRay(from, Normalized(travel), glm::length(travel)); });
}

CastHit Physics::BoxCast(Vec2 origin, Vec2 size, Vec2 direction, float distance, LayerMask layers) {
    const Shape box = Shape::Box(Rect::Around(origin, size));
    const Vec2 heading = Normalized(direction);
    return First(CastAll(box.Bounds(), heading * distance, layers,
                         [&](const Shape& shape) { return shape.Sweep(box, heading, distance); }));
}

std::vector<Handle<Collider>> Physics::OverlapCircle(Vec2 centre, float radius, LayerMask layers) {
    return Overlap(Shape::Circle(centre, radius), layers);
}

std::vector<Handle<Collider>> Physics::OverlapBox(const Rect& box, LayerMask layers) {
    return Overlap(Shape::Box(box), layers);
}

}  // namespace engine
