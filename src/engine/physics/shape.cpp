/*
 * Turns outlines into Box2D pieces in world space and answers geometric questions about them. A
 * shape is one circle or a set of convex polygons, because Box2D's tests need convex pieces:
 * `ConvexParts` splits an outline once, and `Place` transforms the parts at each move. The
 * questions go through the pieces and combine their answers, so a shape without pieces touches
 * nothing. As the pieces hold world coordinates already, Box2D gets identity transforms.
 */
#include "engine/physics/shape.h"

#include <box2d/b2_distance.h>

#include <array>
#include <limits>
#include <utility>

#include "engine/scene/scene_object.h"

namespace engine {
namespace {

constexpr float kAxisTolerance = 1e-3f;
constexpr float kLengthTolerance = 1e-3f;
// In square units; a polygon below it gets no piece.
constexpr float kLeastArea = 1e-4f;
// Near a grazing pass each advance can be small, so the loop needs a limit; a gap still open after
// it counts as a miss.
constexpr int kMostSweepSteps = 20;
constexpr float kInfinity = std::numeric_limits<float>::infinity();

const b2Transform kIdentity(b2Vec2(0, 0), b2Rot(0));

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// Positive when the way from `a` through `b` to `c` turns left.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    return Cross(b - a, c - b);
}

/// Positive when the corners run counter-clockwise.
float SignedArea(std::span<const Vec2> corners) {
    float twice = 0;
    // Adds up a fan of triangles from the first corner, where those outside a concave outline
    // count negative. The unit square gives 1 + 1, halved to 1; fewer than three corners give 0.
    for (std::size_t i = 2; i < corners.size(); ++i) twice += Turn(corners[0], corners[i - 1], corners[i]);
    return twice / 2;
}

std::array<Vec2, 3> CornerAt(const std::vector<Vec2>& ring, std::size_t i) {
    // Adding the size first keeps the unsigned index from wrapping below zero: in a ring of 4,
    // corner 0 has the neighbours 3 and 1.
    return {ring[(i + ring.size() - 1) % ring.size()], ring[i], ring[(i + 1) % ring.size()]};
}

bool IsConvex(const std::vector<Vec2>& ring) {
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const auto [a, b, c] = CornerAt(ring, i);
        // A straight corner turns by 0 and fails too, which sends the ring to ear cutting.
        if (Turn(a, b, c) <= 0) return false;
    }
    return true;
}

/// Whether the corner's triangle can be cut off a counter-clockwise ring.
bool IsEar(const std::vector<Vec2>& ring, const std::array<Vec2, 3>& corner) {
    const auto isInside = [&corner](Vec2 p) {
        const auto [a, b, c] = corner;
        // The ring includes the triangle's own corners, so points equal to them are let through. A
        // point on an edge counts as inside and prevents the cut.
        return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
    };
    return SignedArea(corner) >= 0 && std::ranges::none_of(ring, isInside);
}

/// The nearest points of two pieces, leaving out the skin that Box2D gives polygons.
b2DistanceOutput Nearest(const b2Shape& a, const b2Shape& b, Vec2 shiftOfB) {
    b2DistanceInput input;
    input.proxyA.Set(&a, 0);
    input.proxyB.Set(&b, 0);
    // A circle's radius is its real size and stays; only polygons lose theirs.
    if (a.GetType() == b2Shape::e_polygon) input.proxyA.m_radius = 0;
    if (b.GetType() == b2Shape::e_polygon) input.proxyB.m_radius = 0;
    input.transformA = kIdentity;
    input.transformB = b2Transform(ToBox2D(shiftOfB), kIdentity.q);
    input.useRadii = true;
    // `b2Distance` takes a filled cache as its starting guess, so the count in it must be zero.
    b2SimplexCache cache{};
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    return output;
}

// Convex pieces cannot meet before the gap between them is closed, so advancing by that much never overshoots.
std::optional<Shape::Hit> SweepPiece(const b2Shape& fixed, const b2Shape& moving, Vec2 direction, float distance) {
    float travelled = 0;
    // Stands when the pieces touch at the start, before any gap has given a direction.
    Vec2 normal = -direction;
    for (int step = 0; step < kMostSweepSteps && travelled <= distance; ++step) {
        const b2DistanceOutput gap = Nearest(fixed, moving, direction * travelled);
        if (gap.distance < kLengthTolerance) return Shape::Hit{ToVec2(gap.pointA), SnappedToAxis(normal), travelled};
        normal = Normalized(ToVec2(gap.pointB - gap.pointA));
        // The share of each unit travelled that closes the gap. Heading (0.6, -0.8) towards a
        // floor with normal (0, 1) closes 0.8, so a gap of 4 takes an advance of 5.
        const float closing = -glm::dot(normal, direction);
        // Moving along or away from a convex piece can never close the gap.
        if (closing <= 0) break;
        travelled += gap.distance / closing;
    }
    return std::nullopt;
}

void KeepNearer(std::optional<Shape::Hit>& best, const std::optional<Shape::Hit>& hit) {
    if (hit && (!best || hit->distance < best->distance)) best = hit;
}

bool NearlyEqual(b2Vec2 a, b2Vec2 b) {
    return b2DistanceSquared(a, b) < kLengthTolerance * kLengthTolerance;
}

}  // namespace

Vec2 SnappedToAxis(Vec2 normal) {
    // `copysign` keeps the side: (0.0005, -1) becomes (0, -1).
    if (std::abs(normal.x) < kAxisTolerance) return {0, std::copysign(1.f, normal.y)};
    if (std::abs(normal.y) < kAxisTolerance) return {std::copysign(1.f, normal.x), 0};
    return normal;
}

// Cuts off one triangle at a time until the rest is convex and small enough for one Box2D polygon.
// An L with the corners (0, 0), (2, 0), (2, 1), (1, 1), (1, 2), (0, 2) loses (2, 0), then (2, 1),
// and leaves a quadrilateral: three parts.
std::vector<std::vector<Vec2>> Outline::ConvexParts() const {
    std::vector<Vec2> ring = points;
    // `IsConvex` and `IsEar` read a left turn as an outward corner, which holds only
    // counter-clockwise.
    if (SignedArea(ring) < 0) std::ranges::reverse(ring);

    std::vector<std::vector<Vec2>> parts;
    for (std::size_t i = 0; ring.size() >= 3 && i < ring.size();) {
        // The ring changes only when a corner is cut, and that resets `i`, so testing at 0 is
        // enough.
        if (i == 0 && ring.size() <= b2_maxPolygonVertices && IsConvex(ring)) {
            parts.push_back(ring);
            break;
        }
        const std::array<Vec2, 3> corner = CornerAt(ring, i);
        if (IsEar(ring, corner)) {
            parts.emplace_back(corner.begin(), corner.end());
            // Starts again from the first corner, since a cut can turn earlier corners into ears.
            // A whole lap without an ear ends the loop.
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(std::exchange(i, 0)));
        } else {
            ++i;
        }
    }
    return parts;
}

Shape Shape::Circle(Vec2 centre, float radius) {
    Shape shape;
    shape.SetCircle(centre, radius);
    return shape;
}

Shape Shape::Box(const Rect& box) {
    std::array<Vec2, 4> corners{box.min, Vec2(box.max.x, box.min.y), box.max, Vec2(box.min.x, box.max.y)};
    Shape shape;
    shape.AddPolygon(corners);
    // `AddPolygon` leaves the bounds alone, and they must hold even for a box too thin to get a
    // piece.
    shape.bounds = box;
    return shape;
}

void Shape::Place(const Outline& outline, const std::vector<std::vector<Vec2>>& parts, const Placement& placement) {
    circle.reset();
    polygons.clear();
    const Vec2 centre = placement.Apply(outline.offset);
    // What remains when the outline yields no piece: a single point at the placed offset.
    bounds = {centre, centre};

    if (outline.points.empty()) {
        // With axes of length 2 and 3, a radius of 0.5 becomes 1.5.
        const float scale = std::max(glm::length(placement.axes[0]), glm::length(placement.axes[1]));
        if (outline.radius * scale > kLengthTolerance) SetCircle(centre, outline.radius * scale);
        return;
    }
    // Turned inside out so that the first corner sets both ends. Without parts nothing would set
    // them, and infinite bounds would reach the index.
    if (!parts.empty()) bounds = {Vec2(kInfinity), Vec2(-kInfinity)};
    for (const std::vector<Vec2>& part : parts) {
        // Large enough for every part, as `ConvexParts` gives triangles or a ring within this
        // limit.
        std::array<Vec2, b2_maxPolygonVertices> corners;
        for (std::size_t i = 0; i < part.size(); ++i) {
            // The offset is local, so it is added before the placement turns and scales it.
            corners[i] = placement.Apply(part[i] + outline.offset);
            bounds = {glm::min(bounds.min, corners[i]), glm::max(bounds.max, corners[i])};
        }
        AddPolygon(std::span(corners).first(part.size()));
    }
}

void Shape::SetCircle(Vec2 centre, float radius) {
    circle.emplace();
    circle->m_p = ToBox2D(centre);
    circle->m_radius = radius;
    bounds = Rect::Around(centre, Vec2(2 * radius));
}

// Filled by hand: `b2PolygonShape::Set` searches for a hull again, and asserts on a sliver.
void Shape::AddPolygon(std::span<Vec2> corners) {
    const float area = SignedArea(corners);
    // Written as a negation so that an area that is not a number is dropped as well.
    if (!(std::abs(area) >= kLeastArea)) return;
    // A mirroring scale reverses the corners, and the normals below would then point inwards.
    if (area < 0) std::ranges::reverse(corners);

    b2PolygonShape& polygon = polygons.emplace_back();
    polygon.m_count = static_cast<int>(corners.size());
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 edge = Normalized(corners[(i + 1) % corners.size()] - corners[i]);
        polygon.m_vertices[i] = ToBox2D(corners[i]);
        // The edge turned right by 90 degrees: a bottom edge running (1, 0) gets the outward
        // normal (0, -1).
        polygon.m_normals[i] = {edge.y, -edge.x};
        polygon.m_centroid += ToBox2D(corners[i] / static_cast<float>(corners.size()));
    }
}

const b2Shape& Shape::Piece(int index) const {
    if (circle) return *circle;
    return polygons[index];
}

bool Shape::Touches(const Shape& other) const {
    if (circle && other.circle) {
        return b2Distance(circle->m_p, other.circle->m_p) <= circle->m_radius + other.circle->m_radius;
    }
    for (int i = 0; i < PieceCount(); ++i) {
        for (int j = 0; j < other.PieceCount(); ++j) {
            // Unlike `Nearest`, this keeps the skin of polygons, so two of them a hair apart count
            // as touching.
            if (b2TestOverlap(&Piece(i), 0, &other.Piece(j), 0, kIdentity, kIdentity)) return true;
        }
    }
    return false;
}

bool Shape::Contains(Vec2 point) const {
    for (int i = 0; i < PieceCount(); ++i) {
        if (Piece(i).TestPoint(kIdentity, ToBox2D(point))) return true;
    }
    return false;
}

Vec2 Shape::ClosestPoint(Vec2 point) const {
    if (Contains(point)) return point;
    // Has radius 0 and lies at the origin, so shifting it by `point` makes `Nearest` measure from
    // that point.
    const b2CircleShape dot;
    Vec2 closest = bounds.Centre();
    float least = kInfinity;
    for (int i = 0; i < PieceCount(); ++i) {
        const b2DistanceOutput gap = Nearest(Piece(i), dot, point);
        if (gap.distance >= least) continue;
        least = gap.distance;
        closest = ToVec2(gap.pointA);
    }
    return closest;
}

std::pair<float, float> Shape::Extent(Vec2 axis) const {
    if (circle) {
        const float centre = glm::dot(ToVec2(circle->m_p), axis);
        // The radius is not scaled by the axis, which must therefore be a unit vector.
        return {centre - circle->m_radius, centre + circle->m_radius};
    }
    // Stays an empty range, its start above its end, when there are no pieces.
    std::pair extent(kInfinity, -kInfinity);
    for (const b2PolygonShape& polygon : polygons) {
        for (int i = 0; i < polygon.m_count; ++i) {
            const float along = glm::dot(ToVec2(polygon.m_vertices[i]), axis);
            extent = {std::min(extent.first, along), std::max(extent.second, along)};
        }
    }
    return extent;
}

std::optional<Shape::Hit> Shape::Sweep(const Shape& moving, Vec2 direction, float distance) const {
    std::optional<Hit> first;
    for (int i = 0; i < PieceCount(); ++i) {
        for (int j = 0; j < moving.PieceCount(); ++j) {
            KeepNearer(first, SweepPiece(Piece(i), moving.Piece(j), direction, distance));
        }
    }
    return first;
}

std::optional<Shape::Hit> Shape::CastRay(Vec2 origin, Vec2 direction, float distance) const {
    // Box2D reports no hit for a ray that starts inside a piece, so this case is answered first.
    if (Contains(origin)) return Hit{origin, -direction, 0};
    const b2RayCastInput ray{ToBox2D(origin), ToBox2D(origin + direction * distance), 1};
    std::optional<Hit> first;
    for (int i = 0; i < PieceCount(); ++i) {
        b2RayCastOutput hit;
        if (!Piece(i).RayCast(&hit, ray, kIdentity, 0)) continue;
        // The fraction is a share of the whole ray: 0.25 of a distance of 8 is a hit at 2.
        const float reach = hit.fraction * distance;
        KeepNearer(first, Hit{origin + direction * reach, SnappedToAxis(ToVec2(hit.normal)), reach});
    }
    return first;
}

Shape Shape::RelativeTo(const b2Transform& frame) const {
    Shape local = *this;
    if (local.circle) local.circle->m_p = b2MulT(frame, circle->m_p);
    for (b2PolygonShape& polygon : local.polygons) {
        polygon.m_centroid = b2MulT(frame, polygon.m_centroid);
        for (int i = 0; i < polygon.m_count; ++i) {
            polygon.m_vertices[i] = b2MulT(frame, polygon.m_vertices[i]);
            // Normals are directions, so they take only the rotation, not the shift.
            polygon.m_normals[i] = b2MulT(frame.q, polygon.m_normals[i]);
        }
    }
    return local;
}

bool Shape::NearlyEquals(const Shape& other) const {
    if (circle || other.circle) {
        return circle && other.circle && NearlyEqual(circle->m_p, other.circle->m_p) &&
               std::abs(circle->m_radius - other.circle->m_radius) < kLengthTolerance;
    }
    // Pieces and corners are compared in order, so the same polygon begun at another corner counts
    // as different. Unequal numbers of either also differ.
    return std::ranges::equal(polygons, other.polygons, [](const b2PolygonShape& a, const b2PolygonShape& b) {
        return std::ranges::equal(std::span(a.m_vertices, a.m_count), std::span(b.m_vertices, b.m_count), NearlyEqual);
    });
}

}  // namespace engine
