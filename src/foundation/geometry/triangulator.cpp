/*
 * Walks round the polygon's remaining corners and cuts off those that `Snip` accepts, until two
 * points are left. The corner tests assume counter-clockwise points, so `live` is first put in
 * that order. Fewer than three points give no triangles.
 */
#include "foundation/geometry/triangulator.h"

#include <numeric>

namespace Quorvan::MeshCreator {
namespace {

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

}  // namespace

std::vector<int> Triangulator::Triangulate() const {
    std::vector<int> live(m_Points.size());
    std::iota(live.begin(), live.end(), 0);
    if (Area() <= 0) std::ranges::reverse(live);

    std::vector<int> indices;
    int count = static_cast<int>(live.size());
    // Allows two rounds without a cut before giving up; each cut starts the count afresh.
    int triesLeft = 2 * count;
    for (int v = count - 1; count > 2;) {
        if (triesLeft-- <= 0) return indices;
        // After the last place is erased `v` equals the new `count`, and the remainder wraps it to
        // 0.
        const int u = v % count;
        v = (u + 1) % count;
        const int w = (v + 1) % count;
        if (!Snip(u, v, w, live)) continue;
        indices.insert(indices.end(), {live[u], live[v], live[w]});
        live.erase(live.begin() + v);
        triesLeft = 2 * --count;
    }
    // Reversing the whole list also turns each triple from counter-clockwise to clockwise.
    std::ranges::reverse(indices);
    return indices;
}

float Triangulator::Area() const {
    float doubled = 0;
    for (std::size_t i = 0; i < m_Points.size(); ++i)
        doubled += Cross(m_Points[i], m_Points[(i + 1) % m_Points.size()]);
    return doubled / 2;
}

bool Triangulator::Snip(int u, int v, int w, const std::vector<int>& live) const {
    const Vec2 a = m_Points[live[u]];
    const Vec2 b = m_Points[live[v]];
    const Vec2 c = m_Points[live[w]];
    // Turns down a corner that is straight or bends inwards.
    if (Cross(b - a, c - a) <= 0) return false;
    return std::ranges::none_of(live, [&](int other) {
        return other != live[u] && other != live[v] && other != live[w] && InsideTriangle(a, b, c, m_Points[other]);
    });
}

bool Triangulator::InsideTriangle(Vec2 a, Vec2 b, Vec2 c, Vec2 point) {
    // A point on an edge counts as inside, and so blocks the cut.
    return Cross(b - a, point - a) >= 0 && Cross(c - b, point - b) >= 0 && Cross(a - c, point - c) >= 0;
}

}  // namespace Quorvan::MeshCreator
