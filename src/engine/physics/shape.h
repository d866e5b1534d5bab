#pragma once

// Private to the engine.

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_polygon_shape.h>

#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct Placement;

inline b2Vec2 ToBox2D(Vec2 v) {
    return {v.x, v.y};
}
inline Vec2 ToVec2(b2Vec2 v) {
    return {v.x, v.y};
}

/// `normal`, or exactly an axis when it is within a hair of one.
Vec2 SnappedToAxis(Vec2 normal);

/// A collider's shape in its object's space: a polygon, or a circle when there are no points.
struct Outline {
    Vec2 offset{0, 0};
    float radius = 0;
    std::vector<Vec2> points;

    bool operator==(const Outline&) const = default;

    /// The polygon as convex parts that are small enough for Box2D.
    std::vector<std::vector<Vec2>> ConvexParts() const;
};

/// A shape in the world, as convex pieces. One that is too thin to touch anything has no pieces.
class Shape {
public:
    struct Hit {
        Vec2 point;
        Vec2 normal;
        float distance;
    };

    static Shape Circle(Vec2 centre, float radius);
    static Shape Box(const Rect& box);

    /// `parts` are the outline's convex parts.
    void Place(const Outline& outline, const std::vector<std::vector<Vec2>>& parts, const Placement& placement);

    int PieceCount() const { return circle ? 1 : static_cast<int>(polygons.size()); }
    const b2Shape& Piece(int index) const;
    const Rect& Bounds() const { return bounds; }

    /// Shapes that rest against each other, a skin apart, count.
    bool Touches(const Shape& other) const;
    bool Contains(Vec2 point) const;
    Vec2 ClosestPoint(Vec2 point) const;

    /// The least and the greatest of its points' distances along a unit `axis`.
    std::pair<float, float> Extent(Vec2 axis) const;

    /// Where `moving` first meets this shape on its way along a unit `direction`.
    std::optional<Hit> Sweep(const Shape& moving, Vec2 direction, float distance) const;
    std::optional<Hit> CastRay(Vec2 origin, Vec2 direction, float distance) const;

    /// The same pieces as seen from `frame`. The bounds are not kept.
    Shape RelativeTo(const b2Transform& frame) const;
    bool NearlyEquals(const Shape& other) const;

private:
    void SetCircle(Vec2 centre, float radius);
    void AddPolygon(std::span<Vec2> corners);

    std::optional<b2CircleShape> circle;
    std::vector<b2PolygonShape> polygons;
    Rect bounds;
};

}  // namespace engine
