/*
 * Turns a line of points into triangles whose edges fade out over about one pixel. Each point
 * becomes a rib of four vertices, and each pair of neighbouring ribs is joined by three lanes of
 * two triangles: fade, body, fade.
 */
#include "engine/render/ribbon.h"

#include <array>

#include "engine/render/batcher.h"

namespace engine {
namespace {

constexpr float kLongestMitre = 2;  // In half widths.

/// The vertices across a ribbon at one point: a clear edge, the two sides of its body, and the other clear edge.
using Rib = std::array<Vertex, 4>;

// An end point has one neighbour, so the missing direction is zero and the rib stands square to
// the other. At a right-angled bend the cosine is about 0.71, which lengthens the rib by 1.41 to
// keep the band's width; the floor of 1/2 stops sharp bends from shooting out.
Rib RibAt(std::span<const RibbonPoint> points, std::size_t index, float pixel) {
    const RibbonPoint& point = points[index];
    const Vec2 in = index > 0 ? Normalized(point.position - points[index - 1].position) : Vec2(0);
    const Vec2 out = index + 1 < points.size() ? Normalized(points[index + 1].position - point.position) : Vec2(0);
    const Vec2 along = Normalized(in + out);
    const float cosine = std::max({glm::dot(along, in), glm::dot(along, out), 1 / kLongestMitre});
    const Vec2 across = Vec2(-along.y, along.x) / cosine;
    // The fade straddles the true edge: width 10 with pixel 1 gives a body of 4.5 and an outer
    // edge of 5.5 on each side.
    const float body = std::max(point.width - pixel, 0.f) / 2;
    const Color clear = point.color.WithAlpha(0);
    return {Vertex{point.position - across * (body + pixel), {}, clear},
            Vertex{point.position - across * body, {}, point.color},
            Vertex{point.position + across * body, {}, point.color},
            Vertex{point.position + across * (body + pixel), {}, clear}};
}

}  // namespace

void DrawRibbon(Batcher& batcher, std::span<const RibbonPoint> points, bool additive) {
    if (points.size() < 2 || batcher.PixelsPerUnit() <= 0) return;
    const float pixel = 1 / batcher.PixelsPerUnit();
    Rib from = RibAt(points, 0, pixel);
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Rib to = RibAt(points, i, pixel);
        for (std::size_t lane = 0; lane + 1 < to.size(); ++lane) {
            const Vertex quad[] = {from[lane], to[lane], to[lane + 1], from[lane], to[lane + 1], from[lane + 1]};
            batcher.DrawTriangles({}, quad, additive);
        }
        from = to;
    }
}

}  // namespace engine
