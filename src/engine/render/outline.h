/*
 * Tests a point against a closed outline and finds its nearest edge point in a single pass over
 * the edges.
 */
#pragma once

#include <limits>
#include <span>

#include "engine/core/math.h"

namespace engine {

/// `point` itself when it lies inside the closed outline, and otherwise the nearest point of its edge.
template <class Corner>
Vec2 NearestPointWithin(std::span<const Corner> outline, Vec2 point) {
    bool inside = false;
    Vec2 nearest = point;
    float least = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 from(outline[i]);
        const Vec2 to(outline[(i + 1) % outline.size()]);
        const Vec2 edge = to - from;
        // Counts the edges crossed by a ray to the right; an odd count means inside. Level edges
        // fail the first test, so edge.y is never zero in the division, and a corner shared by two
        // rising edges counts once.
        if ((from.y > point.y) != (to.y > point.y) && point.x < from.x + edge.x * (point.y - from.y) / edge.y)
            inside = !inside;

        const float length = LengthSquared(edge);
        // A repeated corner makes an edge of no length, for which the corner itself serves.
        const Vec2 onEdge = length > 0 ? from + edge * Clamp01(glm::dot(point - from, edge) / length) : from;
        if (const float distance = DistanceSquared(onEdge, point); distance < least) {
            least = distance;
            nearest = onEdge;
        }
    }
    return inside ? point : nearest;
}

}  // namespace engine
